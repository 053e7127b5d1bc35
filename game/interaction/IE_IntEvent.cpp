/*
 * On the first Recoger, raises IEn and then reports to PZ_PueVorl::puerta_Final; usado is set even
 * when no door is found.
 */
#include "game/interaction/IE_IntEvent.h"

#include "game/puzzles/receptores/PZ_PueVorl.h"

CASA_REFLECT(IE_IntEvent, "IE_IntEvent") { t.field("IEn", &IE_IntEvent::IEn); }

void IE_IntEvent::Interaccionar(TipoAccion accion, bool /*seSolto*/) {
  if (accion != TipoAccion::Recoger || usado) return;
  IEn.invoke();
  if (PZ_PueVorl* puerta = PZ_PueVorl::puerta_Final.get())
    puerta->Nuevo_Puzle_Desbloqueado();
  else
    logError("the scene has no PZ_PueVorl to count this puzzle");
  usado = true;
}
