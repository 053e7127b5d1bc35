#pragma once

#include "engine/physics/joint.h"

namespace engine {

// Pulls the anchors together once their distance leaves [minDistance, maxDistance].
class SpringJoint : public Joint {
  CASA_TYPE(SpringJoint, Joint)

 public:
  float spring = 10.0f;  // newtons per metre
  float damper = 0.2f;   // newtons per metre per second
  float minDistance = 0.0f;
  float maxDistance = 0.0f;
};

}  // namespace engine
