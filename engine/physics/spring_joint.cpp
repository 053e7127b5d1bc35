/*
 * Registers the spring's strength, its damper and the two distance limits as named reflected
 * fields.
 */
#include "engine/physics/spring_joint.h"

namespace engine {

CASA_REFLECT(SpringJoint, "SpringJoint") {
  t.field("spring", &SpringJoint::spring);
  t.field("damper", &SpringJoint::damper);
  t.field("minDistance", &SpringJoint::minDistance);
  t.field("maxDistance", &SpringJoint::maxDistance);
}

}  // namespace engine
