#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/bounds.h"
#include "engine/math/vector3.h"

namespace engine {

class Rigidbody;

// Base of the collision shapes. A collider belongs to the body on its own object, else to the
// nearest parent's body; with none it is static and follows its transform. Changes to the
// trigger flag, the shape fields or the object's layer take effect at the next physics step.
class Collider : public Behaviour {
  CASA_TYPE(Collider, Behaviour)

 public:
  Vector3 center;
  bool isTrigger = false;

  // The body this collider belongs to, if any.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape, from the current transform.
  Bounds bounds() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
};

}  // namespace engine

// The shape classes live in their own files; including this header brings them all.
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
