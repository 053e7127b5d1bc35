/*
 * Compares the held object with the cross of the mirror in view, each frame.
 */
#include "game/hud/UI_Cruz.h"

#include "engine/core/world.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/JG_Vision.h"
#include "game/puzzles/estacion2/PZ_2_Cruz.h"
#include "game/puzzles/estacion2/PZ_2_Espejo.h"

CASA_REFLECT(UI_Cruz, "UI_Cruz") {}

void UI_Cruz::awake() {
  UI_Boton::awake();
  visionJugador = world().findObjectOfType<JG_Vision>();
}

void UI_Cruz::update() {
  const JG_Vision* vision = visionJugador.get();
  const auto* espejo =
      vision ? dynamic_cast<const PZ_2_Espejo*>(vision->ElementoEnVista.get()) : nullptr;
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  const IT_Interactivo* cruz = espejo ? espejo->cruz.get() : nullptr;
  // `cruz` is tested first: it proves `espejo` is not null and keeps an empty hand from matching a
  // mirror without a cross.
  Mostrar(cruz && cartera && cartera->ElementoEnCartera() == cruz && !espejo->_lanzado);
}
