/*
 * Copies the target's position in `lateUpdate`, after the frame's `update` calls have moved
 * things.
 */
#include "game/core/GR_CopiarTransform.h"

CASA_REFLECT(GR_CopiarTransform, "GR_CopiarTransform") {
  t.field("objetivo", &GR_CopiarTransform::objetivo);
}

void GR_CopiarTransform::lateUpdate() {
  if (const engine::Transform* o = objetivo.get())
    transform().setPosition(o->position());
  else
    logErrorOnce("objetivo", "'objetivo' is not set; it keeps still");
}
