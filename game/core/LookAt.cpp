/*
 * Turns its object towards `target` in each `update`, following a moving target.
 */
#include "game/core/LookAt.h"

CASA_REFLECT(LookAt, "LookAt") { t.field("target", &LookAt::target); }

void LookAt::update() {
  if (const engine::Transform* t = target.get())
    transform().lookAt(*t);
  else
    logErrorOnce("target", "'target' is not set; it keeps its rotation");
}
