#include "game/interaction/IT_PuertaA.h"

#include "engine/animation/animator.h"

CASA_REFLECT(IT_PuertaA, "IT_PuertaA") {
  t.field("tipoDeSonido", &IT_PuertaA::tipoDeSonido);
  t.field("_velocidad", &IT_PuertaA::_velocidad);
  t.field("beforeOpen", &IT_PuertaA::beforeOpen);
}

void IT_PuertaA::awake() {
  animador = BuscarAnimador();
  IT_PuertaBase::awake();
}

void IT_PuertaA::start() {
  if (abiertaPorDefecto) _abierta = true;
}

void IT_PuertaA::Abrir_PuertaSinCerrojo(bool reproducirSonido) {
  _abierta = !_abierta;
  beforeOpen.invoke();
  TrasAlternar(reproducirSonido);
}

void IT_PuertaA::Abrir_PuertaConCerrojo() {
  _abierta = !_abierta;
  Desbloquear();
}

void IT_PuertaA::fixedUpdate() {
  MostrarEnAnimador(animador);
  IT_PuertaBase::fixedUpdate();
}

// The animator hears the state every frame too; with no angle of its own to test, the collider
// turns solid as soon as the door is closed and the player is out of it.
void IT_PuertaA::update() {
  MostrarEnAnimador(animador);
  IT_PuertaBase::update();
}
