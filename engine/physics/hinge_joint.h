#pragma once

#include "engine/physics/joint.h"

namespace engine {

// Turns about `axis` through the anchor; limits in degrees from the pose at connection.
class HingeJoint : public Joint {
  CASA_TYPE(HingeJoint, Joint)

 public:
  bool useLimits = false;
  float minAngle = -90.0f;
  float maxAngle = 90.0f;
};

}  // namespace engine
