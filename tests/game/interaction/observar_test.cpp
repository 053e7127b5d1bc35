/*
 * Plays the receptor level to check two behaviours: looking closely at an object, and showing a
 * shell on an item once it has been let go. An inspection has three stages, in which the photo
 * flies to the camera, is held and can be turned, and then flies back. Observando stays true until
 * the photo has arrived back, while Sosteniendo ends at the release. The first test calls the
 * photo's methods directly; the second walks, aims and taps keys as a player would.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/interaction/EJ_Observar.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Remarcar_Zunto.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/receptores/PZ_LolliStick.h"
#include "tests/support/level_player.h"

namespace {

using casa::test::LevelPlayer;
using engine::Vector3;

// A photo to look at, placed before the player of the receptor room. The action routing does
// not deliver Observar and scene bindings call AccionSecundaria, so the test calls both.
struct Foto : LevelPlayer {
  EJ_Observar* foto = nullptr;
  engine::Transform* modelo = nullptr;
  engine::GameObject* detalle = nullptr;
  JG_Jugador* jugador = nullptr;
  int capaObservar = -1;

  void Preparar() {
    ASSERT_TRUE(load("receptores"));
    jugador = w.world().findObjectOfType<JG_Jugador>();
    capaObservar = w.world().layers().index(EJ_Observar::capaObservar);
    ASSERT_GE(capaObservar, 0);
    engine::GameObject& o = w.create("Foto");
    o.transform().setPosition({0.5f, 0.8f, -1.5f});
    // The model is a child of the photo and has a child of its own, so the layer change is checked
    // at two depths and the turn can be told from the photo's own pose.
    engine::GameObject& m = w.create("Modelo", &o);
    detalle = &w.create("Detalle", &m);
    modelo = &m.transform();
    foto = &o.addComponent<EJ_Observar>();
    foto->observacion = "Una foto vieja.";
    // Offset and distance add up along z: 0.3 + 0.1 puts the held photo at 0.4 before the camera,
    // the value checked after the approach.
    foto->posicionObjetivo = {0, 0, 0.3f};
    foto->distancia = 0.1f;
    foto->rotacionObjetivo = {0, 180, 0};
    w.step();
  }
  std::string leyenda() {
    engine::GameObject* o = w.world().find("Texto");
    return o ? o->getComponent<engine::Text>()->text : "";
  }
  float guinada() const { return modelo->localEulerAngles().y; }
};

TEST(Observar, HeldBeforeTheCameraTurnedOnlyByAFullDeflectionThenBackWhereItWas) {
  Foto f;
  ASSERT_NO_FATAL_FAILURE(f.Preparar());
  const Vector3 inicio = f.foto->transform().localPosition();
  f.foto->Interaccionar(TipoAccion::Observar, false);
  EXPECT_TRUE(f.foto->Observando());
  EXPECT_EQ(f.foto->transform().parent(), f.camera);
  EXPECT_EQ(f.modelo->gameObject().layer(), f.capaObservar);
  EXPECT_EQ(f.detalle->layer(), f.capaObservar);
  f.w.stepSeconds(1);
  EXPECT_LT((f.foto->transform().localPosition() - Vector3(0, 0, 0.4f)).magnitude(), 1e-3f);
  EXPECT_LT(engine::Quaternion::angle(f.foto->transform().localRotation(),
                                      engine::Quaternion::euler(0, 180, 0)),
            0.5f);
  EXPECT_FALSE(f.jugador->fp_Controller->canControl);
  EXPECT_EQ(f.leyenda(), "Una foto vieja.");

  f.input().setAxis(EJ_Observar::ejeGiro, 0.5f);
  f.w.stepSeconds(0.5);
  EXPECT_LT(engine::Quaternion::angle(f.modelo->localRotation(), engine::Quaternion::identity()),
            0.01f)
      << "a half deflection does not turn it";
  f.input().setAxis(EJ_Observar::ejeGiro, 1.0f);
  f.w.stepSeconds(0.5);
  // 100 degrees a second for 0.5 seconds is 50, and turning against the axis gives -50, read as
  // 310.
  EXPECT_NEAR(f.guinada(), 310, 1.5f) << "100 degrees a second, against the axis";
  f.input().clearAxis(EJ_Observar::ejeGiro);

  f.foto->Interaccionar(TipoAccion::Observar, true);  // a second inspection starts nothing
  f.foto->AccionSecundaria("otra cosa");
  EXPECT_TRUE(f.foto->Sosteniendo());
  f.foto->AccionSecundaria(EJ_Observar::palabraSoltar);
  // Two steps are enough to give up the hold, the parent and the player's lock, but the photo is
  // still on its way back, so its layer must not be restored yet.
  f.w.step(2);
  EXPECT_FALSE(f.foto->Sosteniendo());
  EXPECT_EQ(f.foto->transform().parent(), nullptr);
  EXPECT_TRUE(f.jugador->fp_Controller->canControl);
  EXPECT_EQ(f.modelo->gameObject().layer(), f.capaObservar) << "until it has arrived";
  f.foto->Interaccionar(TipoAccion::Observar, false);  // nor while it returns
  f.w.stepSeconds(1.5);
  EXPECT_FALSE(f.foto->Observando());
  EXPECT_LT((f.foto->transform().localPosition() - inicio).magnitude(), 1e-3f);
  EXPECT_EQ(f.modelo->gameObject().layer(), 0);
  EXPECT_EQ(f.detalle->layer(), 0);
  EXPECT_LT(engine::Quaternion::angle(f.modelo->localRotation(), engine::Quaternion::identity()),
            0.5f);
  EXPECT_EQ(f.w.log().warningsAndErrors(), 0) << f.w.log().dump();
}

// The stick's shell stays in the item: hidden until the stick is first picked up and let go.
TEST(Remarcar, TheShellInsideTheItemShowsOnlyFromItsFirstRelease) {
  LevelPlayer p;
  ASSERT_TRUE(p.load("receptores"));
  auto* palito = p.w.world().findObjectOfType<PZ_LolliStick>();
  auto* zunto = p.w.world().findObjectOfType<IT_Remarcar_Zunto>();
  ASSERT_TRUE(palito && zunto);
  auto* malla = zunto->getComponent<engine::MeshRenderer>();
  p.w.stepSeconds(1);
  EXPECT_FALSE(malla->enabled()) << "an untouched item keeps it hidden";
  const Vector3 pos = palito->transform().position();
  // The goal is 1 short of the stick along z with a tolerance of 0.3, near enough for the pick-up
  // that the tap asks for.
  ASSERT_TRUE(p.walkTo({pos.x, 0, pos.z - 1.0f}, 0.3f));
  ASSERT_TRUE(p.lookAt(pos));
  p.tap(engine::KeyCode::f);
  ASSERT_EQ(IT_Cartera::cartera->ElementoEnCartera(), palito);
  EXPECT_FALSE(malla->enabled());
  p.tap(engine::KeyCode::z);
  p.w.step();
  EXPECT_TRUE(malla->enabled());
  // The item has no parent after the release, so a null grandparent means that the shell hangs
  // directly from it.
  EXPECT_EQ(zunto->transform().parent()->parent(), nullptr) << "still on the item";
  EXPECT_EQ(p.w.log().warningsAndErrors(), 0) << p.w.log().dump();
}

}  // namespace
