/*
 * Toggles the player's crouch on each press and picks the picture from the resulting state.
 */
#include "game/hud/UI_Agacharse.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/ES_Utilidades.h"
#include "game/player/FP_Controller.h"

CASA_REFLECT(UI_Agacharse, "UI_Agacharse") {
  t.field("controlador", &UI_Agacharse::controlador);
  t.field("imagen", &UI_Agacharse::imagen);
  t.field("hombreParado", &UI_Agacharse::hombreParado);
  t.field("hombreAgachado", &UI_Agacharse::hombreAgachado);
}

void UI_Agacharse::onEnable() {
  // Puts the picture back on each time the object is enabled.
  if (imagen) ES_Utilidades::AsignarEstado(*imagen, true);
}

void UI_Agacharse::onPointerDown(const engine::PointerEventData& /*data*/) {
  FP_Controller* fp = controlador.get();
  if (!fp) {
    logError("no 'controlador' set");
    return;
  }
  fp->ToggleCrouch();  // stays down without head-room
  // Read after the toggle, because the controller may refuse to stand up and the picture must show
  // the real state.
  if (imagen) imagen->sprite = fp->crouch ? hombreAgachado : hombreParado;
}
