#include "game/enemy/EN_Ojos.h"

#include "engine/math/quaternion.h"

CASA_REFLECT(EN_Ojos, "EN_Ojos") { t.field("mirada", &EN_Ojos::mirada); }

// The eye models face along their own x axis, hence the quarter turn after the look.
void EN_Ojos::update() {
  const engine::Transform* objetivo = mirada.get();
  if (!objetivo) return;
  engine::Transform& t = transform();
  const engine::Vector3 direccion = objetivo->position() - t.position();
  if (direccion.sqrMagnitude() < 1e-8f) return;
  const engine::Quaternion mira = engine::Quaternion::lookRotation(direccion, t.up());
  t.setRotation(mira * engine::Quaternion::angleAxis(-90.0f, engine::Vector3::up()));
}
