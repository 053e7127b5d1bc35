/*
 * Runs a receptor from use to opening. A Recoger action asks the subclass to use up its item; on
 * success the receptor opens and a routine shows the later caption, otherwise a closed receptor
 * shows its refusal caption. `abierto` makes the opening happen once, whether Abrir is called from
 * a use or as an op.
 */
#include "game/puzzles/receptores/PZ_Receptor.h"

#include "engine/animation/animator.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"

CASA_REFLECT(PZ_Receptor, "PZ_Receptor") {
  t.field("animator", &PZ_Receptor::animator);
  t.field("observacion", &PZ_Receptor::observacion);
  t.field("IEn", &PZ_Receptor::IEn);
  t.field("IEnBef", &PZ_Receptor::IEnBef);
  t.field("delay", &PZ_Receptor::delay);
  t.op("Abrir", &PZ_Receptor::Abrir);
}

void PZ_Receptor::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != TipoAccion::Recoger) return;
  if (ConsumirPieza()) {
    // On an open receptor this returns at once, while the routine below still runs for the item
    // just taken.
    Abrir();
    startRoutine(WaitBeforeShow());
  } else if (!abierto) {
    IT_PuertaBase::Observar(observacion);
  }
}

void PZ_Receptor::Abrir() {
  if (abierto) return;
  IEn.invoke();
  if (ConAnimacion()) {
    // A missing animator costs only the animation: the sound and the change to open still follow.
    if (engine::Animator* a = animator.get())
      a->play(PZ_Puerta_Final::estadoPuertaAbierta);
    else
      logError("animator is not set; the receptor plays no opening");
  }
  IT_PuertaBase::Reproducir(*this, Sonido(), 0.3f);
  abierto = true;
  VisibleParaMano = false;
}

engine::Routine PZ_Receptor::WaitBeforeShow() {
  co_await engine::wait::seconds(delay);
  if (ConObservacionRetrasada()) IT_PuertaBase::Observar(observacionBeforeDelay);
  IEnBef.invoke();
}
