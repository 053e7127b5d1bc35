/*
 * Plays the two ways of disappearing in the house, the kitchen vent and the closets, through keys,
 * mouse and touch, then checks what the player, the enemy's sight and the cameras make of it. Each
 * test loads its own level, walks along the mesh, aims until the view ray names the target and
 * only then acts. For the vent the grille is knocked down first, then the entrance behind it is
 * aimed at and the crawl button held. The last test chains both, entering a closet while the
 * crawl's aftermath is still running.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_space.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Vision.h"
#include "game/interaction/CD_Conducto.h"
#include "game/interaction/CD_Teletransportar.h"
#include "game/interaction/EC_Camara.h"
#include "game/interaction/EC_Collider.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_Jugador.h"
#include "tests/game/house/casa_fixture.h"

namespace {

using casa::test::Casa;
using engine::Vector3;

// Looks things up by name or type in the loaded world on each call, so the helpers are of use only
// after cargar().
struct Escondites : Casa {
  template <class T>
  T* en(const std::string& nombre) {
    // A missing object gives null instead of a crash, which lets a test stop with a clear
    // assertion.
    engine::GameObject* o = w.world().find(nombre);
    return o ? o->getComponent<T>() : nullptr;
  }
  JG_Jugador* jugador() { return w.world().findObjectOfType<JG_Jugador>(); }
  // Dereferences the enemy without a check: call it only in a level that has one.
  EN_Vision* ojos() { return w.world().findObjectOfType<EN_Enemigo>()->vision.get(); }
  std::string leyenda() {
    engine::GameObject* o = w.world().find("Texto");
    return o ? o->getComponent<engine::Text>()->text : "";
  }
  // Holds a finger on the crawl button for `segundos`.
  void mantenerConducto(double segundos) {
    // A fatal assertion in a helper leaves only the helper, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    auto* rect = en<engine::RectTransform>("UI_Conducto");
    ASSERT_NE(rect, nullptr);
    const engine::Rect r = engine::UiSpace::screenRect(*rect, nullptr);
    // Presses the middle of the button: a rect at x 100 that is 40 wide is touched at x 120.
    input().press(0, {r.x + r.width / 2, r.y + r.height / 2});
    w.stepSeconds(segundos);
    input().release(0);
    // One more frame after the release, so that the game runs a step with the finger lifted.
    w.step();
  }
};

TEST(CasaConducto, TheGrilleFallsOnTheSixthPushAndTheCrawlEndsInTheBasementOutOfSight) {
  Escondites c;
  ASSERT_NO_FATAL_FAILURE(c.cargar());
  CD_Conducto* rejilla = c.en<CD_Conducto>("Rejilla Conducto");
  ASSERT_NE(rejilla, nullptr);
  ASSERT_TRUE(c.caminarPorMalla({7.5f, 0, -7.9f}));
  // The pushes go to whatever the view ray names, so the aim is asserted before any key is tapped.
  ASSERT_TRUE(c.mirarA({7.5f, 0.3f, -8.85f}, rejilla));
  const Vector3 inicio = rejilla->transform().position();
  EXPECT_TRUE(rejilla->VisibleParaMano);
  for (int i = 0; i < 5; ++i) c.tap(engine::KeyCode::f);
  EXPECT_EQ(rejilla->Golpes(), 5);
  EXPECT_FALSE(rejilla->Abierto());
  // Five pushes shift the grille 0.05 towards +z in all, while its body is still kinematic.
  EXPECT_NEAR(rejilla->transform().position().z - inicio.z, 0.05f, 1e-4f);
  auto* cuerpo = rejilla->getComponent<engine::Rigidbody>();
  auto* caja = rejilla->getComponent<engine::BoxCollider>();
  EXPECT_TRUE(cuerpo->isKinematic);

  c.tap(engine::KeyCode::f);
  EXPECT_TRUE(rejilla->Abierto());
  EXPECT_FALSE(cuerpo->isKinematic);
  EXPECT_TRUE(cuerpo->useGravity);
  EXPECT_TRUE(caja->isTrigger) << "solid only 0.3 s after the fall";
  // Just past the 0.3 s delay, so the collider must have turned solid by now.
  c.w.stepSeconds(0.35);
  EXPECT_FALSE(caja->isTrigger);
  EXPECT_FALSE(rejilla->VisibleParaMano);
  c.w.stepSeconds(1.5);
  EXPECT_LT(rejilla->transform().position().y, 0.3f) << "it fell";
  EXPECT_GT(rejilla->transform().position().z, inicio.z + 0.1f) << "out into the kitchen";
  const Vector3 caida = rejilla->transform().position();
  c.tap(engine::KeyCode::f);
  // The count stays at 5 because the sixth push, which opened the grille, did not add to it
  // either.
  EXPECT_EQ(rejilla->Golpes(), 5) << "a fallen grille takes no more pushes";

  auto* entrada = c.en<CD_Teletransportar>("Entrada Conducto");
  // The aim point is 0.04 further back than the one used on the grille, and the ray must now name
  // the entrance.
  ASSERT_TRUE(c.mirarA({7.5f, 0.3f, -8.89f}, entrada));
  ASSERT_NO_FATAL_FAILURE(c.mantenerConducto(1.5));
  c.w.stepSeconds(0.5);
  EXPECT_TRUE(casa::test::kSotano.contiene(c.posicion()));
  // The height is what proves the move: on the plan the basement overlaps the kitchen, so the
  // starting point (7.5, -7.9) already lies inside kSotano. The feet must be below -3.5 + 0.5 =
  // -3.
  EXPECT_LT(c.pies(), casa::test::kSueloSotano + 0.5f);
  EXPECT_TRUE(c.ojos()->_perderDeVista);
  c.w.stepSeconds(4);
  EXPECT_TRUE(c.ojos()->_perderDeVista) << "still in the vent's last stretch after the move";
  EXPECT_FALSE(c.ojos()->JugadorEnVista());
  EXPECT_EQ(c.w.log().warningsAndErrors(), 0) << c.w.log().dump();
  // Out in the basement the enemy may catch the player: only the flag matters here.
  ASSERT_TRUE(c.caminarHasta(3.5f, -7.5f));
  c.w.step(2);
  EXPECT_FALSE(c.ojos()->_perderDeVista) << "out of the vent";
  (void)caida;
}

TEST(CasaEscondite, TheClosetHidesThePlayerBehindItsOwnCameraUntilLeaving) {
  Escondites c;
  ASSERT_NO_FATAL_FAILURE(c.cargar());
  auto* armario = c.en<EC_Collider>("Escondite Armario");
  // The hiding camera sits on the closet's first child; the closet is tested first so that a
  // missing one reaches the assertion below.
  auto* camara =
      armario ? armario->transform().child(0)->gameObject().getComponent<EC_Camara>() : nullptr;
  ASSERT_NE(armario, nullptr);
  ASSERT_NE(camara, nullptr);
  ASSERT_TRUE(c.caminarPorMalla({-3.2f, 0, -8.4f}));
  ASSERT_TRUE(c.mirarA({-4.0f, 1.2f, -8.4f}, armario));
  JG_Jugador* j = c.jugador();
  // Keeps a raw pointer to the scene state of this load; it is compared before and after the
  // hiding.
  ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  c.tap(engine::KeyCode::v);
  EXPECT_TRUE(armario->Dentro());
  EXPECT_TRUE(j->Escondido);
  EXPECT_EQ(IT_Cartera::cartera->ElementoEnUso(), armario);
  EXPECT_FALSE(j->fp_Controller->canControl);
  EXPECT_FALSE(j->camaraJugador->enabled());
  EXPECT_TRUE(camara->Activa());
  // The scene's main camera must change along with the enabled flags, and line up with the
  // closet's camera.
  EXPECT_EQ(estado->camaraPrincipal.get(), camara->getComponent<engine::Camera>());
  EXPECT_FALSE(estado->audioListenerJugador->enabled());
  EXPECT_EQ(IT_Interactivo::acciones,
            (std::vector<TipoAccion>{TipoAccion::Salir, TipoAccion::MirarAlrededor}));

  const Vector3 escondido = c.posicion();
  c.holdKey(engine::KeyCode::w, 50);
  EXPECT_LT((c.posicion() - escondido).magnitude(), 0.01f) << "a hidden player cannot move";
  // Sixty frames of 40 units each push far past the limit, so the angle must rest exactly on the
  // bound.
  for (int i = 0; i < 60; ++i) {
    c.input().mouseMotion({40, 0});
    c.w.step();
  }
  EXPECT_FLOAT_EQ(camara->AnguloHorizontal(), 60) << "the closet's yaw bound";

  c.tap(engine::KeyCode::z);
  EXPECT_FALSE(armario->Dentro());
  EXPECT_FALSE(j->Escondido);
  EXPECT_EQ(IT_Cartera::cartera->ElementoEnUso(), nullptr);
  EXPECT_TRUE(j->fp_Controller->canControl);
  EXPECT_TRUE(j->camaraJugador->enabled());
  EXPECT_FALSE(camara->Activa());
  EXPECT_EQ(estado->camaraPrincipal.get(), j->camaraJugador.get());
  EXPECT_TRUE(estado->audioListenerJugador->enabled());
  // Leaving must restore each thing that hiding changed, down to the list of offered actions.
  EXPECT_EQ(IT_Interactivo::acciones, IT_Interactivo::AccionesPredeterminadas);

  // Back in: the look starts again straight ahead.
  ASSERT_TRUE(c.mirarA({-4.0f, 1.2f, -8.4f}, armario));
  c.tap(engine::KeyCode::v);
  EXPECT_TRUE(armario->Dentro());
  // The camera was left at 60 degrees, so a value near 0 shows that entering resets it; the
  // tolerance of one degree allows for slight drift.
  EXPECT_NEAR(camara->AnguloHorizontal(), 0, 1.0f);
  EXPECT_EQ(c.w.log().warningsAndErrors(), 0) << c.w.log().dump();
}

// Hiding right after a crawl: the move's late step must not give the hidden player away.
TEST(CasaConducto, APlayerWhoHidesRightAfterTheCrawlStaysHidden) {
  Escondites c;
  ASSERT_NO_FATAL_FAILURE(c.cargar());
  CD_Conducto* rejilla = c.en<CD_Conducto>("Rejilla Conducto");
  ASSERT_TRUE(c.caminarPorMalla({7.5f, 0, -7.9f}));
  ASSERT_TRUE(c.mirarA({7.5f, 0.3f, -8.85f}, rejilla));
  // Five pushes loosen the grille and the sixth drops it.
  for (int i = 0; i < 6; ++i) c.tap(engine::KeyCode::f);
  c.w.stepSeconds(1.5);
  ASSERT_TRUE(c.mirarA({7.5f, 0.3f, -8.89f}, c.en<CD_Teletransportar>("Entrada Conducto")));
  ASSERT_NO_FATAL_FAILURE(c.mantenerConducto(1.5));
  auto* armario = c.en<EC_Collider>("Escondite Sotano");
  // No pause after the crawl, unlike the first test: the closet has to be entered before the late
  // step comes. The aim height -2.3 is 1.2 above the basement floor.
  ASSERT_TRUE(c.mirarA({5.45f, -2.3f, -8.45f}, armario));
  c.tap(engine::KeyCode::v);
  ASSERT_TRUE(armario->Dentro());
  // Long enough for the late step to fall while the player is inside.
  c.w.stepSeconds(3.5);
  EXPECT_TRUE(c.jugador()->Escondido) << "still in the closet";
  c.tap(engine::KeyCode::z);
  EXPECT_FALSE(c.jugador()->Escondido);
  EXPECT_EQ(c.w.log().warningsAndErrors(), 0) << c.w.log().dump();
}

}  // namespace
