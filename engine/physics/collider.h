#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"

namespace engine {

class Rigidbody;

// Base of the collision shapes. A collider belongs to the body on its own object, else to the
// nearest parent's body; with none it is static and follows its transform.
class Collider : public Behaviour {
  CASA_TYPE(Collider, Behaviour)

 public:
  Vector3 center;
  bool isTrigger = false;

  // The body this collider belongs to, if any.
  Rigidbody* attachedRigidbody() const;
};

class BoxCollider : public Collider {
  CASA_TYPE(BoxCollider, Collider)

 public:
  Vector3 size = Vector3::one();
};

class SphereCollider : public Collider {
  CASA_TYPE(SphereCollider, Collider)

 public:
  float radius = 0.5f;
};

// direction: 0 = X, 1 = Y, 2 = Z axis.
class CapsuleCollider : public Collider {
  CASA_TYPE(CapsuleCollider, Collider)

 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
};

}  // namespace engine
