/*
 * Recomputes the material's colour from the clock each frame, keeping no state between frames.
 */
#include "game/menu/AN_PingPongColor.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"

CASA_REFLECT(AN_PingPongColor, "AN_PingPongColor") {
  t.field("material", &AN_PingPongColor::material);
}

void AN_PingPongColor::update() {
  // At time 1.25 the alpha is 0.75, already on its way down.
  if (material) material->setColor({1, 0, 0, engine::mathf::pingPong(time().time(), 1)});
}
