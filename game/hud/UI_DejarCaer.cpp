/*
 * Asks the holder each frame; without one the button hides.
 */
#include "game/hud/UI_DejarCaer.h"

#include "game/interaction/IT_Cartera.h"

CASA_REFLECT(UI_DejarCaer, "UI_DejarCaer") {}

void UI_DejarCaer::update() {
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  Mostrar(cartera && cartera->ContieneAlgo());
}
