/*
 * Toggles a door's open flag and repeats it to the animator at each fixed step, so a toggle
 * reaches the leaf on the next one.
 */
#include "game/interaction/IT_DoorAnim.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/enemy/EN_Enemigo.h"

CASA_REFLECT(IT_DoorAnim, "IT_DoorAnim") {
  t.field("tipoDeSonido", &IT_DoorAnim::tipoDeSonido);
  t.field("_velocidad", &IT_DoorAnim::_velocidad);
  t.field("collider", &IT_DoorAnim::collider);
  t.field("IneractionEvent", &IT_DoorAnim::IneractionEvent);
  t.op("Disbloq", &IT_DoorAnim::Disbloq);
}

void IT_DoorAnim::awake() {
  animador = BuscarAnimador();
  // ColliderPuerta returns `collider` here, so the base call overwrites the scene's value with the
  // collider found on this object.
  IT_PuertaConEje::awake();
}

void IT_DoorAnim::Abrir_PuertaSinCerrojo(bool reproducirSonido) {
  IneractionEvent.invoke();
  _abierta = !_abierta;
  TrasAlternar(reproducirSonido);
}

void IT_DoorAnim::Abrir_PuertaConCerrojo() {
  _abierta = !_abierta;
  Desbloquear();
}

void IT_DoorAnim::fixedUpdate() {
  MostrarEnAnimador(animador);
  IT_PuertaConEje::fixedUpdate();
}

void IT_DoorAnim::Avisar(EN_Enemigo& enemigo) { enemigo.Informar_AbrirPuerta(*this); }
