/*
 * Reads the game-wide state once, at start, and takes one of three ways: the object is switched
 * off, left as it is, or given a routine that replays its animation on a timer.
 */
#include "game/menu/AnunciosAviso.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/core/ES_EstadoJuego.h"

CASA_REFLECT(AnunciosAviso, "AnunciosAviso") {
  t.field("anuncioAviso", &AnunciosAviso::anuncioAviso);
  t.field("estadoInicio", &AnunciosAviso::estadoInicio);
}

void AnunciosAviso::start() {
  ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  if (!estado) logError("there is no game-wide state; the notice is taken as removed");
  // The null test comes first, so a missing state is never dereferenced; past the return below,
  // `estado` is known to be set.
  const bool desactivados = !estado || estado->AnunciosControlador().anuncios.desactivados;
  if (desactivados) {
    gameObject().setActive(false);
    return;
  }
  if (estado->dificultad() == ES_EstadoJuego::Dificultad::Fantasma)
    startRoutine(ControlarAnuncioAviso());
}

// The notice replays once each time its cycle passes the restart time, and the cycle wraps.
engine::Routine AnunciosAviso::ControlarAnuncioAviso() {
  double tiempoCiclo = 0;
  bool reiniciado = false;
  co_await engine::wait::seconds(esperaInicial);
  Reproducir();
  while (true) {
    // `reiniciado` limits this to one replay a cycle. Counted from the start, the plays fall at
    // about 4 s, 54 s (4 + 50) and 144 s (4 + 90 + 50), then 90 s apart.
    if (tiempoCiclo > tiempoReinicio && !reiniciado) {
      if (auto* animador = anuncioAviso.get()) animador->rebind();
      Reproducir();
      reiniciado = true;
    }
    if (tiempoCiclo > tiempoVuelta) {
      tiempoCiclo = 0;
      reiniciado = false;
    }
    tiempoCiclo += time().deltaTime();
    co_await engine::wait::nextFrame();
  }
}

void AnunciosAviso::Reproducir() {
  engine::Animator* animador = anuncioAviso.get();
  if (!animador) {
    logErrorOnce("sin_animador", "has no animator to play");
    return;
  }
  animador->play(estadoInicio, -1, 0);
}
