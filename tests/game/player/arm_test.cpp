/*
 * Checks how the player's arm follows the camera, picks its pose and eases into view, on a small
 * rig built by hand in a headless world. The fixture wires an arm to a camera, two animators, a
 * mesh and one static model. Each test then calls the arm directly and reads the result from
 * transforms, active flags and the animator's current state. Pose changes need a frame before they
 * can be read, while visibility, scale and the first easing step are checked straight after the
 * call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_ParaTirar.h"
#include "game/player/JG_Brazo.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using Lado = JG_Brazo::Lado;

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A parse failure is
// recorded and the null controller is still returned.
std::shared_ptr<engine::AnimatorController> Controlador(const std::string& json) {
  std::string error;
  auto c = engine::AnimatorController::parse(json, "arm_test", error);
  EXPECT_TRUE(c) << error;
  return c;
}

// The states have no clips, as the tests ask only which state is playing. Reposo comes first and
// is the state an untouched animator stays in.
const char* const posesJson = R"({"layers": [{"name": "Base Layer", "states": [
  {"name": "Reposo", "loop": true}, {"name": "Lata", "loop": true},
  {"name": "Generico", "loop": true}, {"name": "Pelotas", "loop": true},
  {"name": "Casete", "loop": true}, {"name": "Sacudir", "loop": true}]}]})";

// Sees a state only once the animator has entered it, so callers step the world between asking for
// a pose and calling this.
bool Reproduce(const engine::Animator& a, const char* estado) {
  return a.currentStateInfo().isName(estado);
}

class ArmTest : public ::testing::Test {
 protected:
  // Builds the arm as a parent with separate children for the eased part, the visible arm and the
  // one-off movements. The world owns the objects and the fixture keeps plain pointers to them.
  void SetUp() override {
    cartera = &w.add<IT_Cartera>("Cartera");
    camara = &w.create("Camara");
    brazo = &w.add<JG_Brazo>("Brazo");
    engine::GameObject& b = brazo->gameObject();
    brazo->camara = &camara->transform();
    brazo->animator = &b.addComponent<engine::Animator>();
    brazo->animator->controller = Controlador(posesJson);
    engine::GameObject& animacion = w.create("Animacion", &b);
    // This local pose is where the easing ends. The start pose below differs in both position and
    // rotation, so the easing test can follow each of them.
    animacion.transform().setLocalPosition(reposo);
    animacion.transform().setLocalEulerAngles({0, 10, 0});
    brazo->brazoAnimacion = &animacion.transform();
    brazo->posicionInicial = inicial;
    brazo->rotacionInicial = {40, 0, 0};
    brazo->velocidad = 6;  // a tenth of the way per 1/60 s frame
    engine::GameObject& animado = w.create("Animado", &animacion);
    // Starts hidden, so an active flag seen later comes from Activar. The tests read this flag as
    // "the arm is shown".
    animado.setActive(false);
    brazo->brazoAnimado = &animado;
    brazo->skinnedMeshRenderer =
        &w.create("Malla", &animado).addComponent<engine::SkinnedMeshRenderer>();
    engine::GameObject& movimiento = w.create("Movimiento", &b);
    brazo->animatorBrazoMovimiento = &movimiento.addComponent<engine::Animator>();
    brazo->animatorBrazoMovimiento->controller = Controlador(posesJson);
    // The object's name and the list entry's name are the text that Activar receives to show this
    // model.
    casete = &w.create("Casete", &b);
    casete->setActive(false);
    brazo->brazoObjetosEstaticos.push_back({"Casete", casete});
    w.step();
  }

  // T sets the exact class of the item, which matters to the pose lookup by kind. Without an
  // argument it is the plain IT_Recogible.
  template <class T = IT_Recogible>
  T& Item(const std::string& nombre) {
    engine::GameObject& o = w.create(nombre);
    o.addComponent<engine::Rigidbody>();
    return o.addComponent<T>();
  }

  const Vector3 reposo{0.1f, 0.2f, 0.3f};
  const Vector3 inicial{0, -1, 0};
  casa::test::HeadlessWorld w;
  IT_Cartera* cartera = nullptr;
  engine::GameObject* camara = nullptr;
  engine::GameObject* casete = nullptr;
  JG_Brazo* brazo = nullptr;
};

// The camera's clip moves it 3 units and turns it 90 degrees in one second. An arm placed before
// the animation ran would be a frame behind, about 0.05 units at 60 frames per second, and fail
// the position check.
TEST_F(ArmTest, FollowsTheCameraAfterTheFramesAnimation) {
  auto& animador = camara->addComponent<engine::Animator>();
  animador.controller = Controlador(R"({"layers": [{"name": "Base Layer", "states": [
    {"name": "Girar", "length": 1, "clip": [
      {"path": "", "property": "localRotation",
       "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 90, 0]}]},
      {"path": "", "property": "localPosition",
       "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [3, 0, 0]}]}]}]}]})");
  brazo->suavidad = 1000;  // no trailing: the arm must sit on this frame's animated pose
  for (int i = 0; i < 10; ++i) {
    w.step();
    EXPECT_EQ(brazo->transform().position(), camara->transform().position());
    EXPECT_TRUE(Quaternion::approximatelyEqual(brazo->transform().rotation(),
                                               camara->transform().rotation(), 1e-3f));
  }
  // Ten frames carry the camera about half a unit. Without this check the loop would also pass
  // with a camera that never moved.
  EXPECT_GT(camara->transform().position().x, 0.3f);
}

TEST_F(ArmTest, RotationTrailsTheCameraBySmoothnessTimesFrameTime) {
  brazo->suavidad = 6;
  camara->transform().setEulerAngles({0, 90, 0});
  const Quaternion antes = brazo->transform().rotation();
  w.step();
  // Smoothness 6 times a frame of 1/60 s gives 0.1, so the arm covers about 9 of the 90 degrees in
  // this frame.
  const Quaternion esperada = Quaternion::slerp(antes, camara->transform().rotation(), 0.1f);
  EXPECT_TRUE(Quaternion::approximatelyEqual(brazo->transform().rotation(), esperada, 1e-2f));
}

TEST_F(ArmTest, TheLeftHandIsTheRightArmMirrored) {
  struct Caso {
    Lado lado;
    Vector3 antes;
    Vector3 despues;
  };
  // The scale is rewritten only when the sign of x is wrong for the hand. The rewrite gives a unit
  // scale, so 1.5 in y becomes 1, while a right arm already at x = 2 keeps its size.
  const std::vector<Caso> casos = {
      {Lado::Izquierdo, {1, 1, 1}, {-1, 1, 1}},
      {Lado::Izquierdo, {-1, 1.5f, 1}, {-1, 1.5f, 1}},  // already mirrored: left alone
      {Lado::Derecho, {-1, 1.5f, 1}, {1, 1, 1}},
      {Lado::Derecho, {2, 1, 1}, {2, 1, 1}},
  };
  IT_Recogible& item = Item("Lata");
  brazo->brazoElementos.push_back({"Lata", &item});
  for (const Caso& c : casos) {
    brazo->transform().setLocalScale(c.antes);
    brazo->Activar(&item, c.lado, JG_Brazo::ObjetoNinguno);
    EXPECT_EQ(brazo->transform().localScale(), c.despues);
  }
}

TEST_F(ArmTest, PoseComesFromTheItemThenFromItsExactKind) {
  IT_Recogible& lata = Item("Lata");
  IT_Recogible& otra = Item("Otra");
  IT_Recogible& muestra = Item("Muestra");
  auto& pelota = Item<OJ_ParaTirar>("Pelota");
  auto& muestraPelota = Item<OJ_ParaTirar>("MuestraPelota");
  // Muestra stands for its whole class: an item without an entry of its own takes the pose of the
  // sample whose class is exactly its own.
  brazo->brazoElementosRepetidos = {{"Generico", &muestra}};
  brazo->brazoElementos = {{"Lata", &lata}};
  struct Caso {
    IT_Recogible* item;
    const char* pose;  // null: the arm stays hidden
  };
  const std::vector<Caso> casos = {
      {&lata, "Lata"},      // its own entry wins over its kind's
      {&otra, "Generico"},  // same class as the sample
      {&pelota, nullptr},   // a subclass does not match its base's sample
  };
  // The cases share one arm and their order matters. The ball comes after two poses that showed
  // the arm, so Activar itself has to hide it when no pose is found.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item->gameObject().name);
    brazo->Activar(c.item, Lado::Derecho, JG_Brazo::ObjetoNinguno);
    EXPECT_EQ(brazo->brazoAnimado->activeSelf(), c.pose != nullptr);
    w.step();
    if (c.pose) {
      EXPECT_TRUE(Reproduce(*brazo->animator, c.pose));
    }
  }
  // With a sample of its own class in the list, the same ball now gets a pose.
  brazo->brazoElementosRepetidos.push_back({"Pelotas", &muestraPelota});
  brazo->Activar(&pelota, Lado::Derecho, JG_Brazo::ObjetoNinguno);
  w.step();
  EXPECT_TRUE(Reproduce(*brazo->animator, "Pelotas"));
}

TEST_F(ArmTest, StaticModelsByNameAndTheNoneText) {
  // With no item, the name alone selects both the static model and the animator state of the same
  // name.
  brazo->Activar(nullptr, Lado::Derecho, "Casete");
  EXPECT_TRUE(casete->activeSelf());
  EXPECT_TRUE(brazo->brazoAnimado->activeSelf());
  w.step();
  EXPECT_TRUE(Reproduce(*brazo->animator, "Casete"));

  brazo->Desactivar();
  EXPECT_FALSE(casete->activeSelf());
  EXPECT_FALSE(brazo->brazoAnimado->activeSelf());

  // The reserved "none" text and a name missing from the list end alike: neither the arm nor a
  // model is shown.
  for (const std::string& nombre : {JG_Brazo::ObjetoNinguno, std::string("Desconocido")}) {
    brazo->Activar(nullptr, Lado::Derecho, nombre);
    EXPECT_FALSE(brazo->brazoAnimado->activeSelf()) << nombre;
    EXPECT_FALSE(casete->activeSelf()) << nombre;
  }
}

TEST_F(ArmTest, EasesInFromTheStartPoseAndRestartsOnEachActivation) {
  IT_Recogible& item = Item("Lata");
  brazo->brazoElementos.push_back({"Lata", &item});
  engine::Transform& parte = *brazo->brazoAnimacion;
  const Quaternion desde = Quaternion::euler({40, 0, 0});
  const Quaternion hasta = Quaternion::euler({0, 10, 0});
  // Position and rotation must both be at the same fraction t of the way from the start pose to
  // the rest pose.
  auto esperar = [&](float t) {
    EXPECT_EQ(parte.localPosition(), Vector3::lerp(inicial, reposo, t)) << t;
    EXPECT_TRUE(Quaternion::approximatelyEqual(parte.localRotation(),
                                               Quaternion::slerp(desde, hasta, t), 1e-2f))
        << t;
  };
  brazo->Activar(&item, Lado::Derecho, JG_Brazo::ObjetoNinguno);
  // No frame has passed yet, so Activar takes the first step itself. Each step covers a tenth of
  // what is left: 0.1, then 0.1 + 0.9 x 0.1 = 0.19, then 0.19 + 0.81 x 0.1 = 0.271.
  esperar(0.1f);
  w.step();
  esperar(0.19f);
  w.step();
  esperar(0.271f);
  // Activating the same item again goes back to the start pose instead of carrying on from 0.271.
  brazo->Activar(&item, Lado::Derecho, JG_Brazo::ObjetoNinguno);
  esperar(0.1f);
  w.stepSeconds(3);
  esperar(1.0f);
}

TEST_F(ArmTest, HidingHidesTheArmMeshAndTheHeldItemsModel) {
  IT_Recogible& item = Item("Lata");
  auto& modelo = w.create("Modelo", &item.gameObject()).addComponent<engine::MeshRenderer>();
  brazo->Escondido(true);
  EXPECT_FALSE(brazo->skinnedMeshRenderer->enabled());
  EXPECT_TRUE(modelo.enabled()) << "nothing in hand";

  // The item's model is reached through the cartera, so it reacts only once the item is assigned
  // there. Escondido is called again because the first call came before that.
  cartera->Asignar_ElementoEnCartera(&item);
  brazo->Escondido(true);
  EXPECT_FALSE(modelo.enabled());
  brazo->Escondido(false);
  EXPECT_TRUE(modelo.enabled());
  EXPECT_TRUE(brazo->skinnedMeshRenderer->enabled());
}

TEST_F(ArmTest, OneOffMovementsPlayOnTheMovementAnimator) {
  brazo->ReproducirAnimacion("Sacudir");
  w.step();
  EXPECT_TRUE(Reproduce(*brazo->animatorBrazoMovimiento, "Sacudir"));
  // The pose animator has to stay at rest: a one-off movement must not replace the pose of the
  // held item.
  EXPECT_TRUE(Reproduce(*brazo->animator, "Reposo"));
}

}  // namespace
