/*
 * Registers the capsule's own three fields for reflection; Collider registers the shared ones.
 */
#include "engine/physics/capsule_collider.h"

namespace engine {

CASA_REFLECT(CapsuleCollider, "CapsuleCollider") {
  t.field("radius", &CapsuleCollider::radius);
  t.field("height", &CapsuleCollider::height);
  t.field("direction", &CapsuleCollider::direction);
}

}  // namespace engine
