/*
 * Ties a collider to the physics simulation: enabling adds it, disabling or destroying drops it.
 * The body and the bounds are worked out afresh on each call.
 */
#include "engine/physics/collider.h"

#include "engine/core/transform.h"
#include "engine/physics/internal/geometry.h"
#include "engine/physics/internal/service_access.h"
#include "engine/physics/internal/sim.h"

namespace engine {

// Early, so shapes are live before other components' set-up steps in the same batch.
CASA_REFLECT(Collider, "Collider") {
  t.field("center", &Collider::center);
  t.field("isTrigger", &Collider::isTrigger);
  t.executionOrder(-30000);
}

// Climbs from the collider's own object and passes over disabled bodies, so an active body further
// up can be the answer.
Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* rb = t->gameObject().getComponent<Rigidbody>(); rb && rb->isActiveAndEnabled())
      return rb;
  return nullptr;
}

Bounds Collider::bounds() const {
  physics_detail::Geometry g;
  // Without usable geometry the result is a zero-size box at the object's position.
  if (!physics_detail::geometryOf(*this, g)) return Bounds(transform().position(), Vector3::zero());
  return physics_detail::boundsOf(g);
}

void Collider::onEnable() { PhysicsWorld::of(world()).sim().addCollider(*this); }

void Collider::onDisable() {
  // The flag is true when the collider is being destroyed, not merely switched off.
  if (auto* sim = physics_detail::simFor(*this)) sim->dropCollider(*this, !isAlive());
}

void Collider::onDestroy() {
  if (auto* sim = physics_detail::simFor(*this)) sim->dropCollider(*this, true);
}

}  // namespace engine
