/*
 * Registers the hinge's limit switch and angles with reflection, by name.
 */
#include "engine/physics/hinge_joint.h"

namespace engine {

CASA_REFLECT(HingeJoint, "HingeJoint") {
  t.field("useLimits", &HingeJoint::useLimits);
  t.field("minAngle", &HingeJoint::minAngle);
  t.field("maxAngle", &HingeJoint::maxAngle);
}

}  // namespace engine
