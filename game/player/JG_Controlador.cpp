/*
 * Forwards interaction clicks from ES_Controles to the object the view ray currently sees. The
 * callback is installed once, in start, so ES_Controles must be available by then; there is no
 * later retry.
 */
#include "game/player/JG_Controlador.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/hud/ES_Controles.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"

CASA_REFLECT(JG_Controlador, "JG_Controlador") {
  t.field("jugador", &JG_Controlador::jugador);
  t.field("vision", &JG_Controlador::vision);
}

void JG_Controlador::start() {
  ES_Controles* controles = ES_Controles::controles.get();
  if (!controles) {
    logError("the level has no ES_Controles; nothing reaches the object in view");
    return;
  }
  // A weak handle: the router may outlive this controller.
  engine::Ref<JG_Controlador> propio = this;
  controles->interaccionar_Click = [propio](TipoAccion accion, bool seSolto) {
    if (JG_Controlador* self = propio.get()) self->Interaccionar(accion, seSolto);
  };
}

void JG_Controlador::Interaccionar(TipoAccion accion, bool seSolto) {
  // The target is read at the moment of the action; with no vision or nothing in view, the action
  // is dropped.
  const JG_Vision* v = vision.get();
  if (IT_Interactivo* enVista = v ? v->ElementoEnVista.get() : nullptr)
    enVista->Interaccionar(accion, seSolto);
}
