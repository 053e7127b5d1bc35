#pragma once

#include "engine/physics/collider.h"

namespace engine {

// size is the full edge length on each local axis, before the object's scale.
class BoxCollider : public Collider {
  CASA_TYPE(BoxCollider, Collider)

 public:
  Vector3 size = Vector3::one();
};

}  // namespace engine
