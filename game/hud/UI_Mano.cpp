/*
 * Each update copies VisibleParaMano of the viewed element to the icon; with no vision or nothing
 * in view it hides.
 */
#include "game/hud/UI_Mano.h"

#include "game/interaction/IT_Interactivo.h"
#include "game/player/JG_Vision.h"

CASA_REFLECT(UI_Mano, "UI_Mano") { t.field("vision", &UI_Mano::vision); }

void UI_Mano::update() {
  const JG_Vision* v = vision.get();
  const IT_Interactivo* enVista = v ? v->ElementoEnVista.get() : nullptr;
  Mostrar(enVista && enVista->VisibleParaMano);
}
