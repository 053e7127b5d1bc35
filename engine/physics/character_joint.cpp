/*
 * Registers the swing axis and the four angle limits for reflection; the twist axis is not among
 * the fields listed here.
 */
#include "engine/physics/character_joint.h"

namespace engine {

CASA_REFLECT(CharacterJoint, "CharacterJoint") {
  t.field("swingAxis", &CharacterJoint::swingAxis);
  t.field("lowTwistLimit", &CharacterJoint::lowTwistLimit);
  t.field("highTwistLimit", &CharacterJoint::highTwistLimit);
  t.field("swing1Limit", &CharacterJoint::swing1Limit);
  t.field("swing2Limit", &CharacterJoint::swing2Limit);
}

}  // namespace engine
