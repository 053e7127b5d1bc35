/*
 * Asks the holder each frame for a PZ_Casete; without a holder the button hides.
 */
#include "game/hud/UI_Casete.h"

#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/extras/PZ_Casete.h"

CASA_REFLECT(UI_Casete, "UI_Casete") {}

void UI_Casete::update() {
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  Mostrar(cartera && cartera->Contiene<PZ_Casete>());
}
