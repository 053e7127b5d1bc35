/*
 * Hands its caption to IT_PuertaBase::Observar on Recoger, whatever seSolto says, and ignores
 * other actions.
 */
#include "game/interaction/IT_SoloObservar.h"

#include "game/interaction/IT_PuertaBase.h"

CASA_REFLECT(IT_SoloObservar, "IT_SoloObservar") {
  t.field("observacion", &IT_SoloObservar::observacion);
}

void IT_SoloObservar::Interaccionar(TipoAccion accion, bool /*seSolto*/) {
  if (accion == TipoAccion::Recoger) IT_PuertaBase::Observar(observacion);
}
