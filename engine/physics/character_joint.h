#pragma once

#include "engine/physics/joint.h"

namespace engine {

// A ball joint with a cone limit, for ragdoll bones: `axis` is the twist axis, `swingAxis`
// the first swing axis. Limits in degrees; the twist range is symmetric, using the wider of
// the two twist limits.
class CharacterJoint : public Joint {
  CASA_TYPE(CharacterJoint, Joint)

 public:
  Vector3 swingAxis = Vector3::up();
  float lowTwistLimit = -20.0f;
  float highTwistLimit = 70.0f;
  float swing1Limit = 40.0f;
  float swing2Limit = 40.0f;
};

}  // namespace engine
