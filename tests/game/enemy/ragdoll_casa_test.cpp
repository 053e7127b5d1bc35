#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Ragdoll.h"
#include "game/enemy/EN_Recorrido.h"
#include "tests/support/level_player.h"

namespace {

using engine::Vector3;

// The house on Extremo; the knock-down is started as the shotgun's hit starts it.
struct RagdollEnCasa : casa::test::LevelPlayer {
  EN_Enemigo* enemigo = nullptr;
  EN_Ragdoll* ragdoll = nullptr;

  void Cargar() {
    w.add<ES_EstadoJuego>("Estado Juego").AsignarDificultad(ES_EstadoJuego::Dificultad::Extremo);
    ASSERT_TRUE(load("casa"));
    EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
    enemigo = w.world().findObjectOfType<EN_Enemigo>();
    ASSERT_NE(enemigo, nullptr);
    ragdoll = enemigo->gameObject().getComponent<EN_Ragdoll>();
    ASSERT_NE(ragdoll, nullptr);
    ASSERT_EQ(ragdoll->huesos.size(), 9u);
  }
  std::vector<engine::Renderer*> Partes() const {
    std::vector<engine::Renderer*> out;
    for (const auto* r : {&ragdoll->cara, &ragdoll->gorro, &ragdoll->cuerpo_y_ropa}) {
      EXPECT_TRUE(*r) << "the fading parts are wired";
      if (*r) out.push_back(r->get());
    }
    return out;
  }
  engine::Rigidbody& Pelvis() const { return *ragdoll->huesos[0]; }
  double ahora() { return w.world().time().timeAsDouble(); }
  // Steps until `segundos` after `desde`.
  void Hasta(double desde, double segundos) {
    while (ahora() - desde < segundos) w.step();
  }
};

// Down for the difficulty's 20 s as falling bones, 2.5 s of fade, then back at the zone point
// farthest from where the player stands then, and patrolling 1 s later, bones and hands back.
TEST(RagdollCasa, DerribadoSeLevantaEnElPuntoMasLejano) {
  RagdollEnCasa c;
  ASSERT_NO_FATAL_FAILURE(c.Cargar());
  c.w.stepSeconds(1.0);
  engine::Transform* padreManos = c.ragdoll->mano_I->parent();
  const float alturaPelvis = c.Pelvis().transform().position().y;
  const double t0 = c.ahora();
  c.ragdoll->Activar_Ragdoll();
  EXPECT_TRUE(c.enemigo->_neutralizado);
  for (const auto& hueso : c.ragdoll->huesos) {
    EXPECT_FALSE(hueso->isKinematic);
    EXPECT_TRUE(hueso->useGravity);
  }
  EXPECT_EQ(c.ragdoll->mano_I->parent(), c.ragdoll->codo_I.get());
  c.w.stepSeconds(2.0);
  EXPECT_LT(c.Pelvis().transform().position().y, alturaPelvis - 0.3f) << "the body fell";
  const Vector3 caido = c.enemigo->transform().position();

  // The player walks across the hall while the enemy is down; a second shot is ignored.
  ASSERT_TRUE(c.walkTo({-3, 0, -3.5f}, 0.3f, 12));
  c.ragdoll->Activar_Ragdoll();

  // Half-way through the fade the face, hat and body are see-through, at half alpha.
  c.Hasta(t0, 21.25);
  const auto partes = c.Partes();
  for (const engine::Renderer* r : partes) {
    const auto m = r->sharedMaterial();
    ASSERT_NE(m, nullptr) << r->gameObject().name;
    EXPECT_TRUE(m->isTransparent()) << r->gameObject().name;
    EXPECT_NEAR(m->color().a, 0.5f, 0.05f) << r->gameObject().name;
  }
  c.Hasta(t0, 22.4);
  EXPECT_TRUE(c.enemigo->_neutralizado) << "still fading";
  EXPECT_LT((c.enemigo->transform().position() - caido).magnitude(), 0.05f) << "the agent waits";

  c.Hasta(t0, 22.6);
  EXPECT_FALSE(c.enemigo->_neutralizado);
  const Vector3 lejano = c.enemigo->recorrido->ObtenerPuntoMasLejano(c.position());
  EXPECT_LT((c.enemigo->transform().position() - lejano).magnitude(), 0.3f);
  for (const auto& hueso : c.ragdoll->huesos) EXPECT_TRUE(hueso->isKinematic);
  EXPECT_EQ(c.ragdoll->mano_I->parent(), padreManos);
  EXPECT_EQ(c.ragdoll->mano_D->parent(), padreManos);
  for (const engine::Renderer* r : partes)
    EXPECT_FALSE(r->sharedMaterial()->isTransparent()) << r->gameObject().name;
  EXPECT_TRUE(c.ragdoll->RagdollActivo()) << "not before 1 s more";

  c.Hasta(t0, 23.6);
  EXPECT_FALSE(c.ragdoll->RagdollActivo());
  EXPECT_EQ(c.enemigo->estadoActual(), EN_Enemigo::Estado::Patrulla);
  c.w.stepSeconds(0.5);
  EXPECT_NEAR(c.Pelvis().transform().position().y,
              c.enemigo->transform().position().y + (alturaPelvis - caido.y), 0.1f)
      << "the pelvis stands with the body again";

  // Knocked down again after the patrol resumed.
  c.ragdoll->Activar_Ragdoll();
  EXPECT_TRUE(c.ragdoll->RagdollActivo());
  EXPECT_TRUE(c.enemigo->_neutralizado);
}

// While down the enemy still changes state on a creak, but takes no target from it, and the
// player standing by the body is not caught.
TEST(RagdollCasa, DerribadoCambiaDeEstadoPeroNoAtrapa) {
  RagdollEnCasa c;
  ASSERT_NO_FATAL_FAILURE(c.Cargar());
  c.w.stepSeconds(1.0);
  ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  ASSERT_NE(estado, nullptr);
  const int vidas = estado->Vidas();
  c.ragdoll->Activar_Ragdoll();
  const double t0 = c.ahora();
  ASSERT_EQ(c.enemigo->estadoActual(), EN_Enemigo::Estado::Patrulla);
  const auto objetivo = c.enemigo->ObjetivoNoConstante();

  ASSERT_TRUE(c.walkTo({0, 0, -3.2f}, 0.3f, 10));  // across the hall's middle creak
  c.w.stepSeconds(0.6);
  EXPECT_NE(c.enemigo->estadoActual(), EN_Enemigo::Estado::Patrulla) << "the creak was heard";
  EXPECT_EQ(c.enemigo->ObjetivoNoConstante().has_value(), objetivo.has_value());
  if (objetivo && c.enemigo->ObjetivoNoConstante()) {
    EXPECT_LT((*c.enemigo->ObjetivoNoConstante() - *objetivo).magnitude(), 0.01f) << "no target";
  }

  ASSERT_TRUE(c.walkTo({-3, 0, -1.85f}, 0.3f, 12));
  c.walkTo({5.8f, -3.5f, -1.85f}, 0.3f, 15);
  c.walkTo(c.enemigo->transform().position(), 1.2f, 10);
  const float cerca = (c.position() - c.enemigo->transform().position()).magnitude();
  EXPECT_LT(cerca, c.enemigo->distanciaMinimaAtacar) << "within reach of a standing enemy";
  c.w.stepSeconds(2.0);
  ASSERT_LT(c.ahora() - t0, 20.0) << "still down";
  EXPECT_TRUE(c.enemigo->_neutralizado);
  EXPECT_EQ(estado->Vidas(), vidas) << "no catch while down";
}

}  // namespace
