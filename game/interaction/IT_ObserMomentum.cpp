/*
 * Chains two timed routines from onEnable: with `delay` 3, the caption is requested at 3 seconds
 * and the component goes off at 8, five seconds later.
 */
#include "game/interaction/IT_ObserMomentum.h"

#include "game/interaction/IT_PuertaBase.h"

CASA_REFLECT(IT_ObserMomentum, "IT_ObserMomentum") {
  t.field("observacion", &IT_ObserMomentum::observacion);
  t.field("delay", &IT_ObserMomentum::delay);
}

void IT_ObserMomentum::onEnable() { startRoutine(Mostrar()); }

engine::Routine IT_ObserMomentum::Mostrar() {
  co_await engine::wait::seconds(delay);
  IT_PuertaBase::Observar(observacion);
  startRoutine(Apagar());
}

engine::Routine IT_ObserMomentum::Apagar() {
  co_await engine::wait::seconds(delay + 2.0);
  setEnabled(false);
}
