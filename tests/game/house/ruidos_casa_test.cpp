#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/key_code.h"
#include "engine/physics/character_controller.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/MC_Muñeco.h"
#include "game/enemy/SafeZone.h"
#include "game/enemy/TrigEvenFORENEMY.h"
#include "game/enemy/ZC_ZonasDeCrujido.h"
#include "game/enemy/enaZone.h"
#include "tests/support/level_player.h"

namespace {

using engine::Vector3;
using Dificultad = ES_EstadoJuego::Dificultad;
using Evento = EN_Enemigo::EventoEspecial;

struct RuidosEnCasa : casa::test::LevelPlayer {
  EN_Enemigo* enemigo = nullptr;

  void Cargar(Dificultad dificultad) {
    w.add<ES_EstadoJuego>("Estado Juego").AsignarDificultad(dificultad);
    ASSERT_TRUE(load("casa"));
    enemigo = w.world().findObjectOfType<EN_Enemigo>();
    ASSERT_NE(enemigo, nullptr);
  }

  std::vector<Vector3> Oidos(Evento evento) const {
    std::vector<Vector3> posiciones;
    for (const auto& r : enemigo->RuidosOidos())
      if (r.evento == evento) posiciones.push_back(r.posicion);
    return posiciones;
  }

  bool Sonando() {
    const auto* doll = w.world().find("Muneca");
    const auto* fuente = doll ? doll->getComponent<engine::AudioSource>() : nullptr;
    return fuente && fuente->isPlaying();
  }

  // Walks into the doll's zone with the draw set to `sorteo` on the frame before the
  // entry (other draws of the house must not take it); stops on the frame the doll sounds.
  // True when it sounded.
  bool EntrarEnMuneca(int sorteo) {
    struct Sono {};
    const auto poner = [&] {
      w.world().random().clearQueued();
      w.world().random().queueInt(sorteo);
    };
    bool sono = false;
    bool puesto = false;
    try {
      walkTo({4.3f, 0, -3.5f}, 0.3f, 15, [&] {
        if (Sonando()) throw Sono{};
        w.world().random().clearQueued();
        if (position().x > 3.1f && !puesto) {
          poner();
          puesto = true;
        }
      });
    } catch (Sono) {
      sono = true;
    }
    w.world().random().clearQueued();
    return sono;
  }
};

// The creaking boards in the middle of the hall creak under the player on the harder
// difficulties, and the enemy hears the patch half a second later; on Normal there are none.
TEST(RuidosCasa, LosCrujidosDelSalonSoloEnLasDificultadesAltas) {
  struct Caso {
    Dificultad dificultad;
    bool cruje;
  };
  for (const Caso caso : {Caso{Dificultad::Dificil, true}, Caso{Dificultad::Normal, false},
                          Caso{Dificultad::Fantasma, true}}) {
    SCOPED_TRACE(static_cast<int>(caso.dificultad));
    RuidosEnCasa c;
    ASSERT_NO_FATAL_FAILURE(c.Cargar(caso.dificultad));
    const auto* interruptor = c.w.world().findObjectOfType<ZC_ZonasDeCrujido>();
    ASSERT_NE(interruptor, nullptr);
    const engine::GameObject* zonas = interruptor->zonas.get();
    ASSERT_NE(zonas, nullptr);
    EXPECT_EQ(zonas->activeSelf(), caso.cruje);
    ASSERT_TRUE(c.walkTo({0, 0, -3.2f}, 0.3f, 10));  // across the middle patch
    c.w.stepSeconds(0.6);
    const auto oidos = c.Oidos(Evento::EscucharCrujido);
    if (!caso.cruje) {
      EXPECT_TRUE(oidos.empty());
      continue;
    }
    ASSERT_EQ(oidos.size(), 1u);
    EXPECT_LT((oidos[0] - Vector3{0, 0, -4.5f}).magnitude(), 0.01f) << "the patch's own place";
  }
}

// The doll goes off on a draw of 25 or less, and the enemy hears it 0.75 s later where the
// player came in; a draw of 26 leaves it quiet.
TEST(RuidosCasa, LaMunecaSuenaConElSorteo) {
  RuidosEnCasa c;
  ASSERT_NO_FATAL_FAILURE(c.Cargar(Dificultad::Normal));
  ASSERT_FALSE(c.EntrarEnMuneca(26));
  c.w.stepSeconds(1.0);
  EXPECT_TRUE(c.Oidos(Evento::EscucharMuñeco).empty());

  ASSERT_TRUE(c.walkTo({1.5f, 0, -3.5f}, 0.3f, 10)) << "out again";
  ASSERT_TRUE(c.EntrarEnMuneca(25));
  const Vector3 entrada = c.position();
  c.w.stepSeconds(0.6);
  EXPECT_TRUE(c.Oidos(Evento::EscucharMuñeco).empty()) << "not before 0.75 s";
  c.w.stepSeconds(0.3);
  const auto oidos = c.Oidos(Evento::EscucharMuñeco);
  ASSERT_EQ(oidos.size(), 1u);
  EXPECT_LT((oidos[0] - entrada).magnitude(), 0.5f);
}

// Out of the doll's zone and in again within 0.75 s, winning both draws: the second entry
// replaces the pending alert, so the enemy hears one noise, 0.75 s after the second entry.
TEST(RuidosCasa, DosEntradasSeguidasEnLaMunecaDanUnSoloRuido) {
  RuidosEnCasa c;
  ASSERT_NO_FATAL_FAILURE(c.Cargar(Dificultad::Normal));
  ASSERT_TRUE(c.walkTo({1.5f, 0, -3.5f}, 0.3f, 10));
  ASSERT_TRUE(c.EntrarEnMuneca(0));
  const auto* muneco = c.w.world().findObjectOfType<MC_Muñeco>();
  ASSERT_NE(muneco, nullptr);
  ASSERT_NE(muneco->animator.get(), nullptr);
  EXPECT_TRUE(muneco->animator->currentStateInfo().isName(MC_Muñeco::estadoSonar));
  const auto ahora = [&] { return c.w.world().time().timeAsDouble(); };
  const double primera = ahora();
  auto& random = c.w.world().random();
  const auto pasoCon = [&](engine::KeyCode tecla, const std::function<bool()>& fin) {
    c.input().keyDown(tecla);
    for (int i = 0; i < 60 && !fin(); ++i) {
      random.clearQueued();
      c.w.step();
    }
    c.input().keyUp(tecla);
  };
  // The doll's box starts at x 3.5; the player's capsule touches it that far before its centre.
  const float borde = 3.5f - c.capsule->radius;
  c.input().keyUp(engine::KeyCode::w);  // the walk that sounded the doll stopped mid-stride
  pasoCon(engine::KeyCode::s, [&] { return c.position().x < borde - 0.15f; });
  bool puesto = false;
  Vector3 segunda;
  double tSegunda = 0;
  c.input().keyDown(engine::KeyCode::w);
  for (int i = 0; i < 60 && c.position().x < borde + 0.25f; ++i) {
    random.clearQueued();
    if (c.position().x > borde - 0.1f) {
      random.queueInt(0);  // every frame near the edge: the entry's frame finds it
      if (!puesto) segunda = c.position(), tSegunda = ahora();
      puesto = true;
    }
    c.w.step();
  }
  c.input().keyUp(engine::KeyCode::w);
  random.clearQueued();
  ASSERT_TRUE(puesto);
  ASSERT_LT(tSegunda - primera, 0.7) << "in again within the doll's 0.75 s";
  ASSERT_TRUE(c.Oidos(Evento::EscucharMuñeco).empty());

  while (ahora() < primera + 0.8) c.w.step();
  EXPECT_TRUE(c.Oidos(Evento::EscucharMuñeco).empty()) << "the first alert was replaced";
  while (ahora() < tSegunda + 0.9) c.w.step();
  const auto oidos = c.Oidos(Evento::EscucharMuñeco);
  ASSERT_EQ(oidos.size(), 1u);
  EXPECT_LT((oidos[0] - segunda).magnitude(), 0.3f) << "where the player came in again";
}

// At the foot of the basement stairs the player's step switches the bulb on; the enemy that
// comes for the player there crosses its trigger and knocks the pipe.
TEST(RuidosCasa, AlPieDeLaEscaleraLaLuzYElGolpeDelEnemigo) {
  RuidosEnCasa c;
  ASSERT_NO_FATAL_FAILURE(c.Cargar(Dificultad::Normal));
  const auto* zona = c.w.world().findObjectOfType<enaZone>();
  auto* paso = c.w.world().findObjectOfType<TrigEvenFORENEMY>();
  ASSERT_NE(zona, nullptr);
  ASSERT_NE(paso, nullptr);
  const engine::GameObject* luz = zona->EnableyshiyObject.get();
  ASSERT_NE(luz, nullptr);
  EXPECT_FALSE(luz->activeSelf());
  int golpes = 0;
  paso->eventColli.addListener([&] { ++golpes; });

  ASSERT_TRUE(c.walkTo({-3, 0, -3.5f}, 0.3f, 12));
  ASSERT_TRUE(c.walkTo({-3, 0, -1.85f}, 0.3f, 12));
  c.walkTo({5.8f, -3.5f, -1.85f}, 0.3f, 15);
  EXPECT_TRUE(luz->activeSelf()) << "the player's step switched it on";
  for (double t = 0; t < 20 && golpes == 0; t += c.w.frameTime()) c.w.step();
  EXPECT_GE(golpes, 1) << "the enemy crossed the trigger";
  const auto* fuente = paso->getComponent<engine::AudioSource>();
  ASSERT_NE(fuente, nullptr);
  EXPECT_TRUE(fuente->isPlaying());
}

// The hall's safe zone plays its scripted moment when the player walks in.
TEST(RuidosCasa, LaZonaSeguraReaccionaAlJugador) {
  RuidosEnCasa c;
  ASSERT_NO_FATAL_FAILURE(c.Cargar(Dificultad::Normal));
  const auto* zona = c.w.world().findObjectOfType<SafeZone>();
  ASSERT_NE(zona, nullptr);
  const engine::Animator* animator = zona->myAnimator.get();
  ASSERT_NE(animator, nullptr);
  EXPECT_FALSE(animator->currentStateInfo().isName(zona->safeTP));
  ASSERT_TRUE(c.walkTo({-3.9f, 0, -8.0f}, 0.3f, 12));
  c.w.step();
  EXPECT_TRUE(animator->currentStateInfo().isName(zona->safeTP));
}

}  // namespace
