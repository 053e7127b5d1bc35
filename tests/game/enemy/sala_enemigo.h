#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_manager.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Vision.h"
#include "game/enemy/EN_Voces.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/IT_Recogible.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"
#include "tests/support/headless_world.h"

namespace casa::test {

// The enemy's test room (scenes/test_enemigo.json) played through the player's keys and look
// axes; one physics step per frame. The game state is made first, so the level reads the
// difficulty and language the test gives it.
struct SalaEnemigo {
  using Dificultad = ES_EstadoJuego::Dificultad;

  HeadlessWorld w{0.02};
  EN_Enemigo* enemigo = nullptr;
  EN_Vision* vision = nullptr;
  EN_Voces* voces = nullptr;
  JG_Jugador* jugador = nullptr;
  JG_Vision* mira = nullptr;
  IT_Puerta* puerta = nullptr;
  IT_Recogible* caja = nullptr;
  ES_EstadoJuego* estadoJuego = nullptr;

  // Loads the room and runs its first frame (the start steps).
  void Cargar(Dificultad dificultad = Dificultad::Normal,
              ES_EstadoJuego::Idioma idioma = ES_EstadoJuego::Idioma::Español) {
    estadoJuego = &w.add<ES_EstadoJuego>("Estado Juego");
    estadoJuego->AsignarDificultad(dificultad);
    estadoJuego->AsignarIdioma(idioma);
    ASSERT_TRUE(engine::SceneManager::of(w.world()).loadScene("test_enemigo")) << w.log().dump();
    engine::World& m = w.world();
    enemigo = m.findObjectOfType<EN_Enemigo>();
    vision = m.findObjectOfType<EN_Vision>();
    voces = m.findObjectOfType<EN_Voces>();
    jugador = m.findObjectOfType<JG_Jugador>();
    mira = m.findObjectOfType<JG_Vision>();
    puerta = m.findObjectOfType<IT_Puerta>();
    caja = m.findObjectOfType<IT_Recogible>();
    ASSERT_TRUE(enemigo && vision && voces && jugador && mira && puerta && caja);
    w.step(25);  // the player lands
  }

  engine::Input& input() { return engine::Input::of(w.world()); }
  engine::Vector3 PosEnemigo() const { return enemigo->transform().position(); }
  engine::Vector3 PosJugador() const { return jugador->transform().position(); }
  int Vidas() const { return ES_EstadoEscena::estadoEscena->Vidas(); }
  int EstadoAnimador() const {
    return enemigo->animator->getInteger(EN_Enemigo::parametroAnimador);
  }
  engine::AudioSource& Voz() const { return *voces->audioEnemigo; }

  // Steps until the condition holds, at most `segundos`; true when it held.
  bool Hasta(const std::function<bool()>& condicion, double segundos) {
    for (double t = 0; t < segundos; t += w.frameTime()) {
      if (condicion()) return true;
      w.step();
    }
    return condicion();
  }
  // Holds a key for as long as the condition is false, at most `segundos`.
  bool MantenerHasta(engine::KeyCode tecla, const std::function<bool()>& condicion,
                     double segundos) {
    input().keyDown(tecla);
    const bool ok = Hasta(condicion, segundos);
    input().keyUp(tecla);
    w.step();
    return ok;
  }
  void Tocar(engine::KeyCode tecla) {
    input().tapKey(tecla);
    w.step(3);
  }
  // Moves the look on one axis until the view ray finds the object (or the time runs out).
  bool MirarHasta(const char* eje, float valor, const IT_Interactivo* objeto, double segundos) {
    input().setAxis(eje, valor);
    const bool ok = Hasta([&] { return mira->ElementoEnVista.get() == objeto; }, segundos);
    input().clearAxis(eje);
    w.step();
    return ok;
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
        engine::KeyCode::w, [&] { return vision->JugadorEnVista(); }, 6))
        << "player at z " << PosJugador().z;
  }
};

}  // namespace casa::test
