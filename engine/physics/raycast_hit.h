/*
 * Holds one ray hit as plain values and references; the object and transform are derived from the
 * collider on request.
 */
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;

  GameObject* gameObject() const;
  Transform* transform() const;
};

}  // namespace engine
