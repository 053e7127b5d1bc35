/*
 * Passes pointer presses and releases to the ES_Controles instance, with `accion` as the action;
 * without a router they do nothing.
 */
#include "game/hud/UI_Boton.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/core/ES_Utilidades.h"
#include "game/hud/ES_Controles.h"

CASA_REFLECT(UI_Boton, "UI_Boton") {
  t.field("accion", &UI_Boton::accion);
  t.op("Click", &UI_Boton::Click);
}

void UI_Boton::awake() {
  imagen = getComponent<engine::Image>();
  if (!imagen) logError("no Image on the object");
}

void UI_Boton::onPointerDown(const engine::PointerEventData& /*data*/) {
  // The value stays until the opposite edge, so subclasses can use it as a direction: UI_Conducto
  // multiplies its fill step by it.
  _presionando = 1;
  Click(false);
}

void UI_Boton::onPointerUp(const engine::PointerEventData& /*data*/) {
  _presionando = -1;
  Click(true);
}

void UI_Boton::Click(bool seSolto) {
  if (ES_Controles* controles = ES_Controles::controles.get()) controles->Click(accion, seSolto);
}

void UI_Boton::Mostrar(bool estado) {
  if (imagen) ES_Utilidades::AsignarEstado(*imagen, estado);
}
