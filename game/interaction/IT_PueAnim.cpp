/*
 * Swings a leaf in code from the time of its last toggle, and reports the open flag to an animator
 * at each fixed step.
 */
#include "game/interaction/IT_PueAnim.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"

CASA_REFLECT(IT_PueAnim, "IT_PueAnim") { t.field("tipoDeSonido", &IT_PueAnim::tipoDeSonido); }

void IT_PueAnim::awake() {
  animador = BuscarAnimador();
  IT_PuertaConEje::awake();
}

void IT_PueAnim::Abrir_PuertaSinCerrojo(bool reproducirSonido) {
  _abierta = !_abierta;
  // Left at an old time, Progreso would already be past 1 and skip the easing.
  tiempoInicio = time().timeAsDouble();
  TrasAlternar(reproducirSonido);
}

void IT_PueAnim::Abrir_PuertaConCerrojo() {
  _abierta = !_abierta;
  tiempoInicio = time().timeAsDouble();
  Desbloquear();
}

void IT_PueAnim::fixedUpdate() {
  GirarHoja(tiempoInicio, duracion);
  IT_PuertaConEje::fixedUpdate();
  MostrarEnAnimador(animador);
}
