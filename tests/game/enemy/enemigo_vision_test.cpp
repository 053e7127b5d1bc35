/*
 * Places a player at a chosen heading, distance and height from the enemy and checks what the
 * enemy's sight reports. Every case builds a fresh world. Apart from the cone test, the cases
 * write fields such as Escondido or _atacando directly, then step the world so that the sight
 * component turns the change into seen, available or lost. A loss needs an earlier sighting, so
 * the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Vision.h"
#include "game/player/JG_Jugador.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Vector3;

// The enemy at the origin facing +z with its eyes at 1.7 m, and the player's capsule where the
// case puts it; optionally a box on the line between them.
struct Vista {
  casa::test::HeadlessWorld w;
  EN_Enemigo* enemigo = nullptr;
  EN_Vision* vision = nullptr;
  JG_Jugador* jugador = nullptr;

  explicit Vista(Vector3 posicionJugador) {
    w.add<ES_EstadoEscena>("Estado");
    engine::GameObject& e = w.create("Enemigo");
    enemigo = &e.addComponent<EN_Enemigo>();
    vision = &e.addComponent<EN_Vision>();
    engine::GameObject& ojos = w.create("Ojos", &e);
    ojos.transform().setLocalPosition({0, 1.7f, 0});
    engine::GameObject& j = w.create("Jugador");
    j.tag = ES_Tags::Jugador;
    j.transform().setPosition(posicionJugador);
    j.addComponent<engine::CapsuleCollider>();
    jugador = &j.addComponent<JG_Jugador>();
    vision->enemigo = enemigo;
    vision->jugador = jugador;
    vision->ojos = &ojos.transform();
    vision->pechoJugador = &j.transform();
    // With this flag on, the enemy neither sees the player nor has it available, so the fixture
    // starts with it off.
    vision->_ignorarJugador = false;
  }
  // The box is 2 wide, 3 tall and 0.2 thick along z. Centred at {0, 1.5, 2} it covers heights 0 to
  // 3, and the line from the eyes at 1.7 to a player at height 1, 4 m ahead, crosses it at about
  // 1.35.
  void Caja(Vector3 centro, bool trigger) {
    engine::GameObject& o = w.create(trigger ? "Zona" : "Pared");
    o.transform().setPosition(centro);
    auto& c = o.addComponent<engine::BoxCollider>();
    c.size = {2, 3, 0.2f};
    c.isTrigger = trigger;
  }
};

// The heading is measured from +z towards +x, hence sine for x and cosine for z: 0 degrees at 4 m
// gives {0, 1, 4}, 90 degrees gives {4, 1, 0}. The height is not scaled by the distance.
Vector3 EnAngulo(float grados, float distancia, float altura = 1) {
  const float r = grados * engine::mathf::deg2Rad;
  return {std::sin(r) * distancia, altura, std::cos(r) * distancia};
}

TEST(EnemigoVision, ConoDeCientoVeinteGradosDeRumboSinContarLaAltura) {
  struct Caso {
    float grados, altura;
    bool enCono;
  };
  // The 120 degrees are the limit to each side of forward, not the full width: 119 is inside and
  // 121 outside, on the left as on the right.
  const Caso casos[] = {{0, 1, true},     {119, 1, true},  {-119, 1, true}, {121, 1, false},
                        {-121, 1, false}, {180, 1, false}, {0, 12, true},   {110, -8, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.grados) + " degrees, height " + std::to_string(c.altura));
    Vista v(EnAngulo(c.grados, 4, c.altura));
    EXPECT_EQ(v.vision->EnRangoDeVision(), c.enCono);
  }
}

TEST(EnemigoVision, VistoYLuegoEscondidoQuedaPerdidoUnaSolaVez) {
  Vista v(EnAngulo(0, 4));
  v.jugador->Escondido = true;
  v.w.step(2);
  EXPECT_FALSE(v.vision->JugadorPerdido()) << "nothing is lost before the first sighting";
  v.jugador->Escondido = false;
  v.w.step();
  ASSERT_TRUE(v.vision->JugadorEnVista());
  EXPECT_TRUE(v.vision->JugadorDisponible());

  v.jugador->Escondido = true;
  v.w.step();
  EXPECT_FALSE(v.vision->JugadorEnVista());
  EXPECT_FALSE(v.vision->JugadorDisponible());
  ASSERT_TRUE(v.vision->JugadorPerdido());
  EXPECT_EQ(v.vision->ObjetivoPerdido(), std::optional(EnAngulo(0, 4)));

  // Reaching the target clears both the loss and its stored position. The player stays hidden
  // during the next steps, so a loss registered again would show here.
  v.vision->ObjetivoAlcanzado();
  v.w.step(3);
  EXPECT_FALSE(v.vision->JugadorPerdido()) << "no second loss before the next sighting";
  EXPECT_FALSE(v.vision->ObjetivoPerdido().has_value());

  v.jugador->Escondido = false;
  v.w.step();
  EXPECT_TRUE(v.vision->JugadorEnVista());
}

TEST(EnemigoVision, DetrasYAlAlcanceSePuedeAtraparPeroNoSeVe) {
  Vista v({0, 1, -1});
  v.w.step();
  EXPECT_TRUE(v.vision->JugadorDisponible());
  EXPECT_FALSE(v.vision->JugadorEnVista());
  v.jugador->Escondido = true;
  v.w.step();
  EXPECT_TRUE(v.vision->JugadorDisponible()) << "outside the cone hiding is not tested";
  v.vision->_perderDeVista = true;
  v.w.step();
  EXPECT_FALSE(v.vision->JugadorDisponible()) << "not from inside a vent";
}

TEST(EnemigoVision, MientrasAtacaNoRegistraLaPerdida) {
  Vista v(EnAngulo(30, 3));
  v.w.step();
  ASSERT_TRUE(v.vision->JugadorEnVista());
  // Both flags change before the same step, so the update that loses sight already finds the enemy
  // attacking. Without the attack, hiding in view registers a loss.
  v.enemigo->_atacando = true;
  v.jugador->Escondido = true;
  v.w.step();
  EXPECT_FALSE(v.vision->JugadorEnVista());
  EXPECT_FALSE(v.vision->JugadorPerdido());
}

TEST(EnemigoVision, ConductoEIgnorarJugadorCieganLaVista) {
  for (bool conducto : {true, false}) {
    SCOPED_TRACE(conducto ? "_perderDeVista" : "_ignorarJugador");
    Vista v(EnAngulo(0, 4));
    (conducto ? v.vision->_perderDeVista : v.vision->_ignorarJugador) = true;
    v.w.step(2);
    EXPECT_FALSE(v.vision->JugadorEnVista());
    EXPECT_FALSE(v.vision->JugadorDisponible());
  }
}

// Zones and open doors are triggers: the line passes them; a wall stops it.
TEST(EnemigoVision, LasZonasNoTapanLaLineaYLasParedesSi) {
  for (bool trigger : {true, false}) {
    SCOPED_TRACE(trigger ? "a trigger" : "a wall");
    Vista v(EnAngulo(0, 4));
    v.Caja({0, 1.5f, 2}, trigger);
    v.w.step(2);
    EXPECT_EQ(v.vision->JugadorEnVista(), trigger);
    // Holds in both cases for different reasons: behind the trigger the player is still in view,
    // behind the wall it was never seen.
    EXPECT_FALSE(v.vision->JugadorPerdido());
  }
}

}  // namespace
