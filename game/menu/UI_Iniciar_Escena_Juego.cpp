/*
 * A routine begun at start shows the black cover, plays the suspense clip at the player's
 * position, waits a second and hides the cover. Sound and cover fail separately: each logs what it
 * lacks and the routine carries on.
 */
#include "game/menu/UI_Iniciar_Escena_Juego.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/audio/Sonidos.h"
#include "game/player/JG_Jugador.h"

CASA_REFLECT(UI_Iniciar_Escena_Juego, "UI_Iniciar_Escena_Juego") {
  t.field("fondoNegro", &UI_Iniciar_Escena_Juego::fondoNegro);
}

void UI_Iniciar_Escena_Juego::start() { startRoutine(Iniciar_Escena()); }

void UI_Iniciar_Escena_Juego::MostrarFondo(bool mostrar) {
  if (fondoNegro)
    fondoNegro->gameObject().setActive(mostrar);
  else
    logErrorOnce("fondoNegro", "field 'fondoNegro' is not set; the level opens uncovered");
}

void UI_Iniciar_Escena_Juego::ReproducirSuspenso() {
  const JG_Jugador* jugador = world().findObjectOfType<JG_Jugador>();
  const Sonidos* sonidos = Sonidos::sonidos.get();
  // The tests run left to right, so suspenso_1 is read only once sonidos is known to exist. The
  // message below checks in the same order and names the first thing missing, so a scene without
  // either object reports the player.
  if (!jugador || !sonidos || !sonidos->suspenso_1) {
    logError(!jugador   ? "the scene has no JG_Jugador; the suspense sound is not played"
             : !sonidos ? "the scene has no Sonidos; the suspense sound is not played"
                        : "Sonidos has no 'suspenso_1'; the suspense sound is not played");
    return;
  }
  engine::AudioSource::playClipAtPoint(world(), sonidos->suspenso_1,
                                       jugador->transform().position(), 0.5f);
}

engine::Routine UI_Iniciar_Escena_Juego::Iniciar_Escena() {
  MostrarFondo(true);
  ReproducirSuspenso();
  co_await engine::wait::seconds(1);
  MostrarFondo(false);
  co_await engine::wait::nextFrame();
}
