#pragma once

#include "engine/physics/collider.h"

namespace engine {

// Scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
  CASA_TYPE(SphereCollider, Collider)

 public:
  float radius = 0.5f;
};

}  // namespace engine
