/*
 * Plays the scene "nivel_prueba" without a window, driving the player through simulated fingers,
 * keys and axes and checking where the body ends up. Nivel owns the world, and cargar() has to run
 * first because it fills the pointers that the other helpers dereference. A test then usually
 * places the player with colocar(), feeds input, steps the world and reads position, capsule or
 * view. Each test also requires a log without warnings or errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/ES_Utilidades.h"
#include "game/hud/UI_Canvas.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/FP_Controller.h"
#include "game/player/FP_FastTurn.h"
#include "game/player/FP_Input.h"
#include "game/player/FP_Joystick.h"
#include "game/player/JG_Vision.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The level test scene played through its own controls; one physics step per frame.
struct Nivel {
  // Frames last 0.02 s, so step(25) is half a second. The slide test divides by the same 0.02 to
  // turn a displacement into a speed; the two values have to change together.
  casa::test::HeadlessWorld w{0.02};
  engine::GameObject* jugador = nullptr;
  engine::CharacterController* capsula = nullptr;
  FP_Controller* fp = nullptr;
  FP_Input* entrada = nullptr;
  FP_Joystick* joystick = nullptr;
  FP_FastTurn* giro = nullptr;
  JG_Vision* vision = nullptr;

  // An ASSERT macro returns from the function it stands in, which must therefore be void, and
  // leaves the caller running. That is why the tests wrap this call in ASSERT_NO_FATAL_FAILURE:
  // without it they would go on with null pointers.
  void cargar() {
    ASSERT_TRUE(engine::SceneManager::of(w.world()).loadScene("nivel_prueba")) << w.log().dump();
    fp = w.world().findObjectOfType<FP_Controller>();
    entrada = w.world().findObjectOfType<FP_Input>();
    joystick = w.world().findObjectOfType<FP_Joystick>();
    giro = w.world().findObjectOfType<FP_FastTurn>();
    vision = w.world().findObjectOfType<JG_Vision>();
    ASSERT_TRUE(fp && entrada && joystick && giro && vision);
    jugador = &fp->gameObject();
    capsula = jugador->getComponent<engine::CharacterController>();
    ASSERT_NE(capsula, nullptr);
    w.step(25);  // lands
  }

  // Teleports the player, facing `yaw` degrees from +z, and lets it settle.
  void colocar(Vector3 posicion, float yaw) {
    // Callers pass a point above the ground, such as y = 1, and the 25 frames below leave half a
    // second for the fall.
    jugador->transform().setPosition(posicion);
    jugador->transform().setRotation(engine::Quaternion::euler(0, yaw, 0));
    w.step(25);
  }

  engine::Input& input() { return engine::Input::of(w.world()); }
  Vector3 posicion() const { return jugador->transform().position(); }
  // Height of the capsule's lower end. A body at y = 1 with a centred capsule 2 high gives 1 + 0 -
  // 1 = 0. Reading centre and height each time keeps the result right when crouching changes the
  // capsule.
  float pies() const { return posicion().y + capsula->center.y - capsula->height * 0.5f; }

  // On a screen-space canvas a world position is a pixel.
  static Vector2 pixel(const engine::Component& c) {
    const Vector3 p = c.transform().position();
    return {p.x, p.y};
  }
  // Pushes the stick straight up, past its rim; the finger stays down.
  void empujarJoystick() {
    const Vector2 centro = pixel(*joystick);
    input().press(0, centro);
    input().dragPath(0, std::vector<Vector2>{centro + Vector2(0, 50), centro + Vector2(0, 120)});
    w.step(3);
  }
  // Lifts finger 0, the one empujarJoystick() pressed, so the two ids must match. The step lets
  // the release be seen before the caller goes on.
  void soltar() {
    input().release(0);
    w.step();
  }
};

TEST(NivelPruebaJugador, LoadsCleanWithItsControlsCameraAndNavigationMesh) {
  Nivel n;
  ASSERT_NO_FATAL_FAILURE(n.cargar());
  // Another 1.2 s of play, so that a warning logged after the first frames counts too.
  n.w.step(60);
  EXPECT_EQ(n.w.log().warningsAndErrors(), 0) << n.w.log().dump();

  engine::Camera* camara = engine::Camera::main(n.w.world());
  ASSERT_NE(camara, nullptr);
  EXPECT_TRUE(camara->transform().isChildOf(n.jugador->transform()));
  EXPECT_TRUE(n.entrada->UseMobileInput);
  EXPECT_EQ(n.entrada->mobileInputs.moveJoystick.get(), n.joystick);
  EXPECT_TRUE(n.entrada->mobileInputs.lookPad);

  ASSERT_TRUE(UI_Canvas::canvas);
  for (const TipoAccion accion : IT_Interactivo::AccionesPredeterminadas) {
    const auto& botones = UI_Canvas::canvas->botones;
    // An entry counts when its action matches and its button is set; a matching entry with a null
    // button does not satisfy the check.
    EXPECT_TRUE(std::any_of(botones.begin(), botones.end(),
                            [&](const Boton& b) { return b.accion == accion && b.boton; }))
        << "no button for action " << static_cast<int>(accion);
  }

  // The floor point helper finds the mesh on the floor and on the stair's landing.
  const std::optional<Vector3> suelo =
      ES_Utilidades::PosicionDePies(n.w.world(), {-2, 1, -6}, false);
  // Reading through an empty optional is undefined, so this has to stop the test before y is used.
  ASSERT_TRUE(suelo);
  EXPECT_NEAR(suelo->y, 0.1f, 0.08f);
  const std::optional<Vector3> descanso =
      ES_Utilidades::PosicionDePies(n.w.world(), {4, 1.5f, 3.2f}, false);
  ASSERT_TRUE(descanso);
  // The landing lies 0.75 above the floor's 0.1, the same rise the stairs test expects of the
  // feet.
  EXPECT_NEAR(descanso->y, 0.85f, 0.08f);
}

TEST(NivelPruebaJugador, JoystickPushedUpWalksTheBodyForwardAndStopsOnRelease) {
  Nivel n;
  ASSERT_NO_FATAL_FAILURE(n.cargar());
  n.colocar({-3, 1, -6}, 90);  // facing +x, open floor ahead
  n.empujarJoystick();
  // Taken after empujarJoystick() has already stepped three frames, so the half second measured
  // below starts with the stick pushed.
  const Vector3 desde = n.posicion();
  n.w.stepSeconds(0.5);
  const Vector3 paso = n.posicion() - desde;
  // Distance is speed times factor times time: a speed of 3 and a factor of 0.8, for instance,
  // would give 1.2 in half a second.
  EXPECT_NEAR(paso.x, n.fp->walkSpeed * n.fp->valueTwo * 0.5f, 0.05f)
      << "walking speed times the straight factor";
  EXPECT_NEAR(paso.z, 0, 0.02f);
  EXPECT_NEAR(paso.y, 0, 0.02f);

  n.soltar();
  n.w.stepSeconds(0.5);  // the knob slides back
  const Vector3 quieto = n.posicion();
  n.w.stepSeconds(0.2);
  EXPECT_LT((n.posicion() - quieto).magnitude(), 0.01f);
  EXPECT_EQ(n.w.log().warningsAndErrors(), 0) << n.w.log().dump();
}

TEST(NivelPruebaJugador, CrouchKeyCrawlsUnderTheLowCeilingWhereStandingIsRefused) {
  Nivel n;
  ASSERT_NO_FATAL_FAILURE(n.cargar());
  n.entrada->UseMobileInput = false;  // the desktop's keys and axes
  n.colocar({-6, 1, -3.5f}, 0);       // before the passage, facing along it
  // The standing height, read before the first crouch, is what the last height check compares
  // with.
  const float alto = n.capsula->height;

  n.input().tapKey(n.fp->crouchKey);
  n.w.stepSeconds(1.0);
  EXPECT_TRUE(n.fp->crouch);
  EXPECT_NEAR(n.capsula->height, n.fp->crouchHeight, 0.01f);

  n.input().setAxis("Vertical", 1);
  n.w.stepSeconds(3.0);  // crouched pace
  n.input().clearAxis("Vertical");
  n.w.step(20);
  // From z = -3.5 this means a crawl of 2.5 to 4.5. The checks that follow make sense only under
  // the ceiling, hence ASSERT.
  ASSERT_LT(std::abs(n.posicion().z), 1.0f) << "the crouched player is under the ceiling";
  EXPECT_FALSE(n.fp->CanStand());

  n.input().tapKey(n.fp->crouchKey);
  n.w.stepSeconds(1.0);
  // Flag and capsule part ways here: the key clears crouch at once, while the height waits for
  // head-room.
  EXPECT_FALSE(n.fp->crouch) << "the key lets go of the crouch";
  EXPECT_NEAR(n.capsula->height, n.fp->crouchHeight, 0.01f) << "no head-room: it stays low";

  // The key is not tapped again: the capsule has to rise by itself once the player is out.
  n.input().setAxis("Vertical", 1);
  n.w.stepSeconds(1.5);
  n.input().clearAxis("Vertical");
  n.w.stepSeconds(1.0);
  EXPECT_GT(n.posicion().z, 2.5f) << "out of the far end";
  EXPECT_TRUE(n.fp->CanStand());
  EXPECT_NEAR(n.capsula->height, alto, 0.01f) << "outside it stands up";
  EXPECT_EQ(n.w.log().warningsAndErrors(), 0) << n.w.log().dump();
}

TEST(NivelPruebaJugador, ViewRayNamesThePictureAheadAndForgetsItOnceTurnedAway) {
  Nivel n;
  ASSERT_NO_FATAL_FAILURE(n.cargar());
  engine::GameObject* cuadro = n.w.world().find("Cuadro");
  ASSERT_NE(cuadro, nullptr);
  ASSERT_TRUE(n.vision->TextoNombre);
  // The player has not been moved since loading, so this relies on the scene's own start pose
  // facing the picture.
  EXPECT_EQ(n.vision->ElementoEnVista.get(), cuadro->getComponent<IT_Interactivo>());
  EXPECT_EQ(n.vision->TextoNombre->text, "Cuadro");

  ASSERT_TRUE(n.giro->rightTurn);
  n.input().press(1, Nivel::pixel(*n.giro->rightTurn));
  n.input().release(1);
  // Turning 180 degrees takes about 0.33 s at that speed, so 0.6 s leaves a margin.
  n.w.stepSeconds(0.6);  // half round at 550 degrees per second
  EXPECT_NEAR(n.jugador->transform().forward().z, -1, 1e-3f) << "turned to face the room";
  EXPECT_FALSE(n.vision->ElementoEnVista);
  EXPECT_EQ(n.vision->TextoNombre->text, "");
  EXPECT_EQ(n.w.log().warningsAndErrors(), 0) << n.w.log().dump();
}

TEST(NivelPruebaJugador, StairsAreClimbedButTheSteepRampIsNot) {
  struct Case {
    const char* name;
    float x;
    bool sube;
  };
  const std::vector<Case> cases = {{"stairs", 4, true}, {"steep ramp", 7, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case loads its own scene, so the first climb leaves nothing behind for the second.
    Nivel n;
    ASSERT_NO_FATAL_FAILURE(n.cargar());
    n.colocar({c.x, 1, -1.5f}, 0);
    const float suelo = n.pies();
    n.empujarJoystick();
    n.w.stepSeconds(3.0);
    const float subida = n.pies() - suelo;
    if (c.sube) {
      EXPECT_NEAR(subida, 0.75f, 0.05f) << "up on the landing";
      EXPECT_GT(n.posicion().z, 3.0f);
    } else {
      EXPECT_LT(subida, 0.05f);
      // Starting from z = -1.5, this lower bound shows that the player did walk; a small rise
      // alone would also fit a body that had not moved.
      EXPECT_GT(n.posicion().z, -0.3f) << "it walked up to the ramp's foot";
      EXPECT_LT(n.posicion().z, 0.6f) << "and no further";
    }
    EXPECT_EQ(n.w.log().warningsAndErrors(), 0) << n.w.log().dump();
  }
}

// Dropped on the steep ramp, the player slides down it at the slide speed, whatever the input.
TEST(NivelPruebaJugador, OnTheSteepRampThePlayerSlidesDownAtTheSlideSpeed) {
  Nivel n;
  ASSERT_NO_FATAL_FAILURE(n.cargar());
  n.colocar({7, 3.2f, 1.8f}, 0);     // falls onto the ramp's upper half
  n.input().setAxis("Vertical", 1);  // pushing up the ramp changes nothing
  n.entrada->UseMobileInput = false;
  int sliding = 0;
  float fastest = 0;
  Vector3 last = n.posicion();
  // Ends once the feet are within 0.1 of the floor, or after 150 frames, which is 3 s.
  for (int i = 0; i < 150 && n.pies() > 0.1f; ++i) {
    n.w.step();
    const Vector3 now = n.posicion();
    // Leaves out the fall through the air and the last stretch near the floor, where the motion is
    // no longer the slide.
    if (n.fp->IsGrounded() && n.pies() > 0.3f) {
      ++sliding;
      const Vector3 v = (now - last) / 0.02f;
      fastest = std::max(fastest, v.magnitude());
      EXPECT_LT(v.z, 0.0f) << "down the slope";
    }
    last = now;
  }
  // Without enough samples the checks inside the loop could pass by not running; 20 frames are 0.4
  // s of sliding.
  EXPECT_GT(sliding, 20) << "on the ramp as ground";
  EXPECT_NEAR(fastest, n.fp->slideSpeed, 0.5f) << "no faster than the slide";
  // The axis is still pushed forward during this second, so staying at the foot shows that the
  // ramp is not climbed again.
  n.w.stepSeconds(1.0);
  EXPECT_LT(n.pies(), 0.1f) << "at the foot";
  EXPECT_LT(n.posicion().z, 0.6f);
  EXPECT_EQ(n.w.log().warningsAndErrors(), 0) << n.w.log().dump();
}

}  // namespace
