/*
 * Reacts to moments of a cut-scene through operations bound by name. Sound and enemy animation are
 * independent steps, while `Fin_Del_Juego` shows the canvas, plays the final sound and starts the
 * delayed load of the menu. An unset reference skips its own step without blocking the others.
 */
#include "game/enemy/CamaraEscenaMorir.h"

#include "game/core/ES_Escenas.h"

CASA_REFLECT(CamaraEscenaMorir, "CamaraEscenaMorir") {
  t.field("animatorEnemigo", &CamaraEscenaMorir::animatorEnemigo);
  t.field("audioFuente", &CamaraEscenaMorir::audioFuente);
  t.field("canvas", &CamaraEscenaMorir::canvas);
  t.field("boom", &CamaraEscenaMorir::boom);
  t.op("Activar_Audio", &CamaraEscenaMorir::Activar_Audio);
  t.op("Mover_Enemigo", &CamaraEscenaMorir::Mover_Enemigo);
  t.op("Fin_Del_Juego", &CamaraEscenaMorir::Fin_Del_Juego);
}

void CamaraEscenaMorir::Activar_Audio() {
  if (audioFuente)
    audioFuente->play();
  else
    logErrorOnce("audioFuente", "'audioFuente' is not set; Activar_Audio plays nothing");
}

void CamaraEscenaMorir::Mover_Enemigo() {
  if (animatorEnemigo)
    animatorEnemigo->play(estadoMoverEnemigo);
  else
    logErrorOnce("animatorEnemigo", "'animatorEnemigo' is not set; Mover_Enemigo moves nothing");
}

void CamaraEscenaMorir::Fin_Del_Juego() {
  // These two run before the guard, so a repeated call shows and plays them again even while a
  // load is pending.
  if (canvas) canvas->setActive(true);
  if (boom) boom->play();
  // A second call (a replayed cut-scene) must not queue a second load of the menu.
  if (finDelJuego.valid() && !finDelJuego.isDone()) return;
  // The handle is kept because the guard above reads it to tell whether a load is still waiting.
  finDelJuego = startRoutine(FinDelJuego());
}

engine::Routine CamaraEscenaMorir::FinDelJuego() {
  co_await engine::wait::seconds(segundosHastaMenu);
  ES_Escenas::Cargar(world(), ES_Escenas::menu, "CamaraEscenaMorir on '" + gameObject().name + "'");
}
