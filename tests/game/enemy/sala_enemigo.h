#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/key_code.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Vision.h"
#include "game/enemy/EN_Voces.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/IT_Recogible.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"
#include "tests/support/level_player.h"

namespace casa::test {

// The enemy's test room (scenes/test_enemigo.json) played through the player's keys and look
// axes by the shared level player; one physics step per frame. The game state is made first, so
// the level reads the difficulty and language the test gives it.
struct SalaEnemigo : LevelPlayer {
  using Dificultad = ES_EstadoJuego::Dificultad;

  EN_Enemigo* enemigo = nullptr;
  EN_Vision* visionEnemigo = nullptr;
  EN_Voces* voces = nullptr;
  JG_Jugador* jugador = nullptr;
  JG_Vision* mira = nullptr;
  IT_Puerta* puerta = nullptr;
  IT_Recogible* caja = nullptr;
  ES_EstadoJuego* estadoJuego = nullptr;

  // Loads the room and lets the player land.
  void Cargar(Dificultad dificultad = Dificultad::Normal,
              ES_EstadoJuego::Idioma idioma = ES_EstadoJuego::Idioma::Español) {
    estadoJuego = &keepDifficulty(dificultad);
    estadoJuego->AsignarIdioma(idioma);
    ASSERT_TRUE(load("test_enemigo"));
    engine::World& m = w.world();
    enemigo = m.findObjectOfType<EN_Enemigo>();
    visionEnemigo = m.findObjectOfType<EN_Vision>();
    voces = m.findObjectOfType<EN_Voces>();
    jugador = m.findObjectOfType<JG_Jugador>();
    mira = vision;
    puerta = m.findObjectOfType<IT_Puerta>();
    caja = m.findObjectOfType<IT_Recogible>();
    ASSERT_TRUE(enemigo && visionEnemigo && voces && jugador && mira && puerta && caja);
  }

  engine::Vector3 PosEnemigo() const { return enemigo->transform().position(); }
  engine::Vector3 PosJugador() const { return jugador->transform().position(); }
  int Vidas() const { return ES_EstadoEscena::estadoEscena->Vidas(); }
  int EstadoAnimador() const {
    return enemigo->animator->getInteger(EN_Enemigo::parametroAnimador);
  }
  engine::AudioSource& Voz() const { return *voces->audioEnemigo; }

  bool Hasta(const std::function<bool()>& condicion, double segundos) {
    return until(condicion, segundos);
  }
  bool MantenerHasta(engine::KeyCode tecla, const std::function<bool()>& condicion,
                     double segundos) {
    return holdUntil(tecla, condicion, segundos);
  }
  void Tocar(engine::KeyCode tecla) { tap(tecla); }
  bool MirarHasta(const char* eje, float valor, const IT_Interactivo* objeto, double segundos) {
    return lookUntil(eje, valor, objeto, segundos);
  }

  // The player turns round, looks down at the box behind it and picks it up, then looks up.
  void RecogerCaja() {
    Tocar(engine::KeyCode::q);
    w.stepSeconds(0.5);  // the quick turn
    ASSERT_TRUE(MirarHasta("Mouse Y", -0.3f, caja, 3)) << "the box is not in view";
    Tocar(engine::KeyCode::f);
    ASSERT_TRUE(MirarHasta("Mouse Y", 0.3f, nullptr, 3));
    w.stepSeconds(0.3);
  }

  // The player walks to the door, opens it and walks through until the enemy sees it.
  void EntrarEnVista() {
    ASSERT_TRUE(MantenerHasta(
        engine::KeyCode::w, [&] { return mira->ElementoEnVista.get() == puerta; }, 4));
    Tocar(engine::KeyCode::f);
    ASSERT_TRUE(Hasta([&] { return puerta->_abierta; }, 1));
    w.stepSeconds(1);  // the leaf swings out of the way
    ASSERT_TRUE(MantenerHasta(
        engine::KeyCode::w, [&] { return visionEnemigo->JugadorEnVista(); }, 6))
        << "player at z " << PosJugador().z;
  }
};

}  // namespace casa::test
