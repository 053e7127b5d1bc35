/*
 * Shows the button while the held object is a loaded PZ_5_Arma.
 */
#include "game/hud/UI_Disparar.h"

#include <typeinfo>

#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/estacion5/PZ_5_Arma.h"

CASA_REFLECT(UI_Disparar, "UI_Disparar") {}

void UI_Disparar::update() {
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  const IT_Interactivo* enMano = cartera ? cartera->ElementoEnCartera() : nullptr;
  // Only the exact type counts, not a derived one, which makes the static_cast below valid.
  const bool escopeta = enMano && typeid(*enMano) == typeid(PZ_5_Arma);
  Mostrar(escopeta && static_cast<const PZ_5_Arma*>(enMano)->Cargada);
}
