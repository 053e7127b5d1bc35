/*
 * Each update shows the button while the viewed element is a DR_Dron; an unset vision is logged
 * and hides it.
 */
#include "game/hud/UI_Volante.h"

#include "game/player/JG_Vision.h"
#include "game/puzzles/dron/DR_Dron.h"

CASA_REFLECT(UI_Volante, "UI_Volante") { t.field("vision", &UI_Volante::vision); }

void UI_Volante::update() {
  const JG_Vision* v = vision.get();
  if (!v) logErrorOnce("vision", "'vision' is not set; the button stays hidden");
  Mostrar(v && dynamic_cast<const DR_Dron*>(v->ElementoEnVista.get()));
}
