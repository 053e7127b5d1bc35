/*
 * Finds the scene's JG_Vision once in awake, then on each update shows the button only while the
 * viewed element is an EC_Collider.
 */
#include "game/hud/UI_Entrar.h"

#include "engine/core/world.h"
#include "game/interaction/EC_Collider.h"
#include "game/player/JG_Vision.h"

CASA_REFLECT(UI_Entrar, "UI_Entrar") {}

void UI_Entrar::awake() {
  UI_Boton::awake();
  visionJugador = world().findObjectOfType<JG_Vision>();
}

void UI_Entrar::update() {
  const JG_Vision* v = visionJugador.get();
  Mostrar(v && dynamic_cast<const EC_Collider*>(v->ElementoEnVista.get()));
}
