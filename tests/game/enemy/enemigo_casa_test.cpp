/*
 * Plays the real house scene with its enemy: setup, sight, chase and catch, the first patrol, and
 * reactions to noise. Each test builds its own CasaConEnemigo, loads the house at Normal
 * difficulty and then advances game time by walking the player or stepping the world. Checks read
 * the enemy's state, target and position directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Recorrido.h"
#include "game/enemy/EN_Vision.h"
#include "game/enemy/EN_Voces.h"
#include "tests/support/level_player.h"

namespace {

using engine::Vector3;
using Estado = EN_Enemigo::Estado;

// The raw pointers belong to the loaded scene and are valid only after Cargar and as long as that
// scene stays.
struct CasaConEnemigo : casa::test::LevelPlayer {
  EN_Enemigo* enemigo = nullptr;
  EN_Vision* vision = nullptr;

  // The state object is added before the load, so the enemy finds the chosen difficulty when the
  // house comes up. An ASSERT here only leaves this function, which is why callers wrap it in
  // ASSERT_NO_FATAL_FAILURE.
  void Cargar(ES_EstadoJuego::Dificultad dificultad) {
    w.add<ES_EstadoJuego>("Estado Juego").AsignarDificultad(dificultad);
    ASSERT_TRUE(load("casa"));
    enemigo = w.world().findObjectOfType<EN_Enemigo>();
    ASSERT_NE(enemigo, nullptr);
    vision = enemigo->vision.get();
    ASSERT_NE(vision, nullptr);
  }
};

// The house as shipped: the enemy in the basement with its voices, zones and after-catch point.
TEST(EnemigoCasa, EstaArmadoEnLaCasa) {
  CasaConEnemigo c;
  ASSERT_NO_FATAL_FAILURE(c.Cargar(ES_EstadoJuego::Dificultad::Normal));
  EXPECT_EQ(c.w.log().warningsAndErrors(), 0) << c.w.log().dump();
  // 1.35 is the chase speed of Normal, so this also shows that the chosen difficulty reached the
  // enemy.
  EXPECT_FLOAT_EQ(c.enemigo->velocidad_Persecucion(), 1.35f);
  EXPECT_FALSE(c.vision->_ignorarJugador);
  const engine::GameObject* tras = c.w.world().find("Punto Tras Captura");
  ASSERT_NE(tras, nullptr);
  EXPECT_EQ(c.enemigo->_posicionLuegoDeMatarAlJugador, tras->transform().position());
  ASSERT_NE(c.enemigo->recorrido.get(), nullptr);
  EXPECT_EQ(c.enemigo->recorrido->puntosRecorrido.size(), 12u);
  EXPECT_TRUE(c.enemigo->voces->vocesIngles.atacar[0].audios[0] != nullptr);
}

// The player walks down the stairs into the basement: the enemy sees it, chases it with the
// chase music on, and catches it once.
TEST(EnemigoCasa, ElJugadorBajaAlSotanoYEsVistoPerseguidoYAtrapado) {
  CasaConEnemigo c;
  ASSERT_NO_FATAL_FAILURE(c.Cargar(ES_EstadoJuego::Dificultad::Normal));
  const int vidas = ES_EstadoEscena::estadoEscena->Vidas();
  bool visto = false;
  bool perseguido = false;
  bool musica = false;
  // Runs during the walks and the wait below. Each flag stays true once set, so a sighting counts
  // even if the enemy loses the player again before the test looks.
  const auto mirar = [&] {
    visto = visto || c.vision->JugadorEnVista();
    perseguido = perseguido || c.enemigo->PersiguiendoAlJugador();
    musica = musica || c.enemigo->voces->_musicaActivada;
  };
  ASSERT_TRUE(c.walkTo({-3, 0, -3.5f}, 0.3f, 12, mirar)) << "across the hall";
  ASSERT_TRUE(c.walkTo({-3, 0, -1.85f}, 0.3f, 12, mirar)) << "to the head of the stairs";
  // This has to be checked before the descent, because the flag cannot fall back to false.
  EXPECT_FALSE(visto) << "not from the hall";
  c.walkTo({5.8f, -3.5f, -1.85f}, 0.3f, 15, mirar);  // down the stairs, unless caught first
  if (!c.enemigo->_atacando) c.walkTo({1, -3.5f, -4}, 0.3f, 10, mirar);  // into the basement
  // Waits at most 20 s of game time, counted in frames, for a catch that has not happened during
  // the walks.
  for (double t = 0; t < 20 && !c.enemigo->_atacando; t += c.w.frameTime()) {
    c.w.step();
    mirar();
  }
  EXPECT_TRUE(visto);
  EXPECT_TRUE(perseguido);
  EXPECT_TRUE(musica);
  ASSERT_TRUE(c.enemigo->_atacando) << "caught";
  // The catch sequence takes a little over 6 s, so 7 s sees it finish and leaves time for a wrong
  // second catch to cost another life.
  c.w.stepSeconds(7);
  EXPECT_FALSE(c.enemigo->_atacando);
  EXPECT_EQ(ES_EstadoEscena::estadoEscena->Vidas(), vidas - 1) << "one life";
}

}  // namespace

namespace {

// Height is left out, so targets can be written with y = 0 although the basement floor lies near
// -3.5.
float DistanciaPlana(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The first patrol begins 20 s in, at a point of the whole house's zone.
TEST(EnemigoCasa, LaPrimeraPatrullaALosVeinteSegundos) {
  CasaConEnemigo c;
  ASSERT_NO_FATAL_FAILURE(c.Cargar(ES_EstadoJuego::Dificultad::Normal));
  const Vector3 inicio = c.enemigo->transform().position();
  // 19.3 s and then 0.8 s more bracket the start: nothing has moved yet, and at 20.1 s a target
  // exists.
  c.w.stepSeconds(19.3);
  EXPECT_FALSE(c.enemigo->_comenzoAMoverse);
  EXPECT_LT(DistanciaPlana(c.enemigo->transform().position(), inicio), 0.01f);
  c.w.stepSeconds(0.8);
  ASSERT_TRUE(c.enemigo->ObjetivoNoConstante().has_value());
  bool dePatrulla = false;
  // Which point gets picked is left open; the target only has to lie within 0.2 of one of them.
  for (const auto& p : c.enemigo->recorrido->puntosRecorrido)
    dePatrulla =
        dePatrulla || DistanciaPlana(p->position(), *c.enemigo->ObjetivoNoConstante()) < 0.2f;
  EXPECT_TRUE(dePatrulla);
  c.w.stepSeconds(2);
  EXPECT_GT(DistanciaPlana(c.enemigo->transform().position(), inicio), 0.5f) << "walking";
}

// Noises in the house: the ones it ignores and the one it follows, across the basement.
TEST(EnemigoCasa, RuidosQueIgnoraYElQueSigue) {
  CasaConEnemigo c;
  ASSERT_NO_FATAL_FAILURE(c.Cargar(ES_EstadoJuego::Dificultad::Normal));
  struct Caso {
    const char* que;
    Vector3 ruido;
    bool seguido;
  };
  // The followed noise must come last: once the enemy is chasing, an ignored noise after it would
  // still find the state at Persecucion.
  const Caso casos[] = {
      {"outside the house, no floor below", {30, 1, 30}, false},
      {"where it stands", c.enemigo->transform().position(), false},
      {"in the storeroom behind the locked door", {0, 0.2f, 5}, false},
      {"at the far end of the basement", {9, -3.3f, -7}, true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.que);
    c.enemigo->Ruido(k.ruido, EN_Enemigo::EventoEspecial::EscucharMuñeco);
    c.w.step();
    EXPECT_EQ(c.enemigo->estadoActual() == Estado::Persecucion, k.seguido);
  }
  ASSERT_TRUE(c.enemigo->ObjetivoNoConstante().has_value());
  EXPECT_LT(DistanciaPlana(*c.enemigo->ObjetivoNoConstante(), {9, 0, -7}), 0.3f);
  // Ends when the enemy leaves the chase or after 40 s, and the checks below tell which of the two
  // happened.
  for (double t = 0; t < 40 && c.enemigo->estadoActual() == Estado::Persecucion;
       t += c.w.frameTime())
    c.w.step();
  EXPECT_EQ(c.enemigo->estadoActual(), Estado::Alerta) << "it got there and looks around";
  EXPECT_LT(DistanciaPlana(c.enemigo->transform().position(), {9, 0, -7}), 0.6f);
}

}  // namespace
