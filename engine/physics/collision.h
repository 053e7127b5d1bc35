#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
  Vector3 point;
  Vector3 normal;           // points from the other collider toward this one
  float separation = 0.0f;  // negative while penetrating
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

// What a contact event tells one side about the other.
struct Collision {
  Ref<Collider> collider;      // the other collider
  Ref<Rigidbody> rigidbody;    // its body, if any
  Ref<GameObject> gameObject;  // the other collider's object
  std::string tag;             // that object's tag
  Ref<Collider> thisCollider;
  std::vector<ContactPoint> contacts;  // empty on exit
  // This side's velocity minus the other's, from before the step for an enter.
  Vector3 relativeVelocity;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  bool compareTag(std::string_view t) const { return tag == t; }
  Transform* transform() const { return gameObject ? &gameObject->transform() : nullptr; }
};

}  // namespace engine
