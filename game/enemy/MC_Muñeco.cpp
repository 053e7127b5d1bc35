/*
 * Turns the player's entry into a delayed noise for the enemy. A lucky draw plays the animation
 * and sound at once and starts a routine that reports the spot later.
 */
#include "game/enemy/MC_Muñeco.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"

CASA_REFLECT(MC_Muñeco, "MC_Muñeco") {
  t.field("enemigo", &MC_Muñeco::enemigo);
  t.field("animator", &MC_Muñeco::animator);
  t.field("audioSource", &MC_Muñeco::audioSource);
  t.field("sonido", &MC_Muñeco::sonido);
}

void MC_Muñeco::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(ES_Tags::Jugador)) return;
  // The draw runs from 0 to 99 and 0 to 25 pass, 26 in 100.
  if (random().range(0, 100) > probabilidadAlerta) return;
  // A new alert replaces the waiting one, so the delay starts over with the newer position.
  if (corrutinaAlerta.valid()) stopRoutine(corrutinaAlerta);
  corrutinaAlerta = startRoutine(AlertarEnemigo(other.transform().position()));
  if (animator) animator->play(estadoSonar);
  if (audioSource) {
    audioSource->clip = sonido;
    audioSource->play();
  }
}

// The position is taken by value because the routine outlives the call that starts it.
engine::Routine MC_Muñeco::AlertarEnemigo(engine::Vector3 posicion) {
  co_await engine::wait::seconds(segundosAlerta);
  corrutinaAlerta = {};
  if (EN_Enemigo* e = enemigo.get())
    e->Ruido(posicion, EN_Enemigo::EventoEspecial::EscucharMuñeco);
  else
    logErrorOnce("enemigo", "'enemigo' is not set; the doll alerts nobody");
}
