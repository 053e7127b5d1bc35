/*
 * While `copiando` is set, each `update` copies position from one target and yaw from the other;
 * `AsignarTransform` takes both from a single transform on demand.
 */
#include "game/core/EX_CopiarTransform_Eje_Y.h"

CASA_REFLECT(EX_CopiarTransform_Eje_Y, "EX_CopiarTransform_Eje_Y") {
  t.field("objetivoPosicion", &EX_CopiarTransform_Eje_Y::objetivoPosicion);
  t.field("objetivoRotacion", &EX_CopiarTransform_Eje_Y::objetivoRotacion);
  t.field("copiando", &EX_CopiarTransform_Eje_Y::copiando);
}

void EX_CopiarTransform_Eje_Y::AsignarTransform(engine::Transform& t) {
  transform().setPosition(t.position());
  transform().setEulerAngles({0.0f, t.eulerAngles().y, 0.0f});
}

void EX_CopiarTransform_Eje_Y::update() {
  if (!copiando) return;
  // Logging does not end the step: each target is tested again below, so one that is set is still
  // followed.
  if (!objetivoPosicion || !objetivoRotacion)
    logErrorOnce("objetivo", "'objetivoPosicion' or 'objetivoRotacion' is not set; it keeps still");
  if (const engine::Transform* p = objetivoPosicion.get()) transform().setPosition(p->position());
  if (const engine::Transform* r = objetivoRotacion.get())
    transform().setEulerAngles({0.0f, r->eulerAngles().y, 0.0f});
}
