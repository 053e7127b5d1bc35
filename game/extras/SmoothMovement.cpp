/*
 * Follows the target by a fixed fraction of the remaining gap, so the object slows as it gets
 * near.
 */
#include "game/extras/SmoothMovement.h"

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

CASA_REFLECT(SmoothMovement, "SmoothMovement") {
  t.field("target", &SmoothMovement::target);
  t.field("t", &SmoothMovement::t);
}

void SmoothMovement::fixedUpdate() {
  const engine::Transform* objetivo = target.get();
  if (!objetivo) return;
  engine::Transform& propio = transform();
  // With t at 0.1, a gap of 10 shrinks to 9 after one step and to 8.1 after the next.
  propio.setPosition(engine::Vector3::lerp(propio.position(), objetivo->position(), t));
  propio.setRotation(engine::Quaternion::lerp(propio.rotation(), objetivo->rotation(), t));
}
