/*
 * Fires the scene event after the pick-up's own handling, for press and release alike.
 */
#include "game/puzzles/receptores/PZ_Diskette.h"

CASA_REFLECT(PZ_Diskette, "PZ_Diskette") {
  t.field("eventForInteraction", &PZ_Diskette::eventForInteraction);
}

void PZ_Diskette::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Recogible::Interaccionar(accion, seSolto);
  eventForInteraction.invoke();
}
