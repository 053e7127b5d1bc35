#pragma once

#include "engine/physics/collider.h"

namespace engine {

// height is the full length including both caps. direction: 0 = X, 1 = Y, 2 = Z axis.
class CapsuleCollider : public Collider {
  CASA_TYPE(CapsuleCollider, Collider)

 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
};

}  // namespace engine
