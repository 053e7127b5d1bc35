/*
 * Registers the level's cameras, listener, mixer groups and lives, and publishes the instance
 * through `estadoEscena`.
 */
#include "game/core/ES_EstadoEscena.h"

// Wakes before the player, whose set-up writes its camera and listener here.
CASA_REFLECT(ES_EstadoEscena, "ES_EstadoEscena") {
  t.field("camaraPrincipal", &ES_EstadoEscena::camaraPrincipal);
  t.field("camaraJugador", &ES_EstadoEscena::camaraJugador);
  t.field("audioListenerJugador", &ES_EstadoEscena::audioListenerJugador);
  t.field("audioGlobal", &ES_EstadoEscena::audioGlobal);
  t.field("audioJugador", &ES_EstadoEscena::audioJugador);
  t.field("vidasLimite", &ES_EstadoEscena::vidasLimite);
  t.field("vidas", &ES_EstadoEscena::vidas);
  t.op("SumarVida", &ES_EstadoEscena::SumarVida);
  t.op("RestarVida", &ES_EstadoEscena::RestarVida);
  t.executionOrder(-500);
}

// Replaces whatever was there, so the reference follows the newest level; the early execution
// order makes it ready for behaviours that wake later.
void ES_EstadoEscena::awake() { estadoEscena = this; }
