/*
 * Each frame shows the button only if a phone is carried and its `Llamo` is false.
 */
#include "game/hud/UI_Celular.h"

#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/estacion1/PZ_1_Celular.h"

CASA_REFLECT(UI_Celular, "UI_Celular") { t.field("celular", &UI_Celular::celular); }

void UI_Celular::update() {
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  bool mostrar = cartera && cartera->Contiene<PZ_1_Celular>();
  if (mostrar) {
    const PZ_1_Celular* telefono = celular.get();
    if (!telefono) {
      // With no phone assigned, the hand slot is tried before the one in use; if neither holds
      // one, the button hides.
      telefono = dynamic_cast<const PZ_1_Celular*>(cartera->ElementoEnCartera());
      if (!telefono) telefono = dynamic_cast<const PZ_1_Celular*>(cartera->ElementoEnUso());
    }
    mostrar = telefono && !telefono->Llamo;
  }
  Mostrar(mostrar);
}
