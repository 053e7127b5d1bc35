/*
 * Exercises the player's controls from the finger, key or mouse event to the movement of the body
 * and head. Most tests build a touch rig that has already landed, feed it pointer paths through
 * the input service, and compare the stick, the speed or the rotation with values worked out for a
 * 0.02 s frame. The pause tests set the time scale to zero, where frames still run but have no
 * length. The last test does without the rig and reads an input component with nothing attached.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/transform.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ES_Tags.h"
#include "game/player/FP_Button.h"
#include "game/player/FP_CameraLook.h"
#include "game/player/FP_Controller.h"
#include "game/player/FP_FastTurn.h"
#include "game/player/FP_FootSteps.h"
#include "game/player/FP_Input.h"
#include "game/player/FP_Joystick.h"
#include "game/player/FP_Lookpad.h"
#include "tests/support/headless_world.h"
#include "tests/support/player_rig.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr Vector2 kPadPoint = casa::test::PlayerRig::kPadPoint;
constexpr Vector2 kTurnButton = casa::test::PlayerRig::kTurnButton;

// A player on a floor, steered by an on-screen stick over a full-screen look pad, with the quick
// turn on a button; landed.
struct Rig : casa::test::PlayerRig {
  Rig() : PlayerRig({.touch = true, .fastTurn = true, .landFrames = 25}) {}
};

// A division by a frame time of zero would leave NaN or infinity in a rotation and spread to later
// frames, so the pause test checks all four components.
bool finite(const engine::Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

TEST(FP_Joystick, KnobFollowsTheFingerWithinTheRadius) {
  struct Case {
    const char* name;
    Vector2 drag;
    Vector2 coordinates;
    float knobOffset;
  };
  const float d = std::sqrt(0.5f);
  // The knob's radius is 65, so a drag of 32.5 reads 0.5. Past the rim the direction is kept and
  // the length cut to 1, which gives 0.707 on each axis for a diagonal.
  const std::vector<Case> cases = {
      {"half the radius forward", {0, 32.5f}, {0, 0.5f}, 32.5f},
      {"far past the rim to the right", {300, 0}, {1, 0}, 65},
      {"far past the rim diagonally", {-200, -200}, {-d, -d}, 65},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.holdStick(c.drag);
    EXPECT_TRUE(rig.joystick->IsPressed());
    EXPECT_NEAR(rig.joystick->Coordinates().x, c.coordinates.x, 1e-3f);
    EXPECT_NEAR(rig.joystick->Coordinates().y, c.coordinates.y, 1e-3f);
    EXPECT_NEAR(rig.knob->anchoredPosition().magnitude(), c.knobOffset, 1e-2f);
    // The stick's y becomes z in the move vector, forward on the ground, and the vertical part
    // stays zero.
    const Vector3 move = rig.joystick->MoveInput();
    EXPECT_NEAR(move.x, c.coordinates.x, 1e-3f);
    EXPECT_EQ(move.y, 0.0f);
    EXPECT_NEAR(move.z, c.coordinates.y, 1e-3f);
  }
}

TEST(FP_Joystick, ReleasedKnobSlidesBackAndTheStickDims) {
  Rig rig;
  rig.holdStick({300, 0});
  EXPECT_FLOAT_EQ(rig.stickGroup->alpha, 1.0f);
  // 15 x 0.02 s = 0.3, so 0.7 of the offset remains after one step and 0.7 x 0.7 = 0.49 after two.
  // The stick thus still gives movement for a moment after the finger is lifted.
  rig.release();  // one physics step of return: 30 % of the offset at 15 per second
  EXPECT_FALSE(rig.joystick->IsPressed());
  EXPECT_NEAR(rig.knob->anchoredPosition().x, 65 * 0.7f, 1e-2f);
  EXPECT_FLOAT_EQ(rig.stickGroup->alpha, 0.5f);
  rig.w.step();
  EXPECT_NEAR(rig.joystick->MoveInput().x, 0.49f, 1e-3f);
  rig.w.stepSeconds(0.5);
  EXPECT_LT(rig.joystick->MoveInput().magnitude(), 1e-2f);

  rig.holdStick({0, 300});
  // Centres the knob at once, with no slide. The finger still counts as down, since only a release
  // ends the hold.
  rig.joystick->ReseteaarJoystick();
  EXPECT_EQ(rig.joystick->Coordinates(), Vector2::zero());
  EXPECT_TRUE(rig.joystick->IsPressed()) << "the reset leaves the finger's hold alone";

  // A disabled stick is invisible and also stops blocking raycasts, so it cannot catch touches
  // meant for what lies behind it. The change shows after the next frame.
  rig.joystick->Enable(false);
  rig.w.step();
  EXPECT_EQ(rig.stickGroup->alpha, 0.0f);
  EXPECT_FALSE(rig.stickGroup->blocksRaycasts);
}

TEST(FP_Controller, WalksAtTheSpeedTheStickAsksFor) {
  struct Case {
    const char* name;
    Vector2 drag;
    Vector3 velocity;  // straight input walks at walkSpeed x valueTwo, diagonal x valueOne
  };
  // Each axis of a full diagonal: 0.707 x 6 x 0.8, about 3.39. The drag of 200 by 200 is cut to
  // the rim first, so its length does not matter.
  const float d = std::sqrt(0.5f) * 6 * 0.8f;
  const std::vector<Case> cases = {
      {"full right", {300, 0}, {6, 0, 0}},
      {"half forward", {0, 32.5f}, {0, 0, 3}},
      {"diagonal past the rim", {200, 200}, {d, 0, d}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.holdStick(c.drag);
    // A few frames go by before measuring, so the first moments of the hold do not count towards
    // the distance.
    rig.w.step(5);
    const Vector3 from = rig.player->transform().position();
    rig.w.stepSeconds(1.0);
    const Vector3 moved = rig.player->transform().position() - from;
    EXPECT_NEAR(moved.x, c.velocity.x, 0.05f);
    EXPECT_NEAR(moved.y, 0.0f, 0.01f);
    EXPECT_NEAR(moved.z, c.velocity.z, 0.05f);
  }
}

TEST(FP_CameraLook, PitchStopsAtItsLimitsWhateverTheDrag) {
  struct Case {
    const char* name;
    float from, to;  // screen y of the drag
    float pitch;
  };
  // The drag covers 580 pixels, meant to be far more than the limits need, so the pitch must end
  // exactly on 60 or -60.
  const std::vector<Case> cases = {{"up", 10, 590, 60}, {"down", 590, 10, -60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    std::vector<Vector2> path;
    // Twenty moves of 29 pixels at a constant x keep the drag purely vertical.
    for (int i = 1; i <= 20; ++i) path.push_back({600, c.from + (c.to - c.from) * i / 20.0f});
    rig.hold({600, c.from}, path);
    rig.w.step(10);
    EXPECT_FLOAT_EQ(rig.look->rotationY, c.pitch);
    // The y of a unit forward vector is the sine of the pitch, about 0.866 at 60 degrees. This
    // ties the stored angle to where the head really points.
    const float sine = std::sin(c.pitch * engine::mathf::deg2Rad);
    EXPECT_NEAR(rig.headTransform().forward().y, sine, 1e-3f) << "the head looks along the pitch";
  }
}

TEST(FP_CameraLook, TheDesktopLookHoldsTheCursorExceptWhilePausedOrSwitchedOff) {
  casa::test::PlayerRig desktop;
  desktop.w.step();
  EXPECT_TRUE(engine::Cursor::of(desktop.w.world()).locked());
  desktop.w.world().time().timeScale = 0;  // paused: its panels want the pointer
  desktop.w.step();
  EXPECT_FALSE(engine::Cursor::of(desktop.w.world()).locked());
  desktop.w.world().time().timeScale = 1;
  desktop.w.step();
  EXPECT_TRUE(engine::Cursor::of(desktop.w.world()).locked());
  // Left Alt frees the pointer for the on-screen buttons, and the mouse turns nothing then.
  auto& input = engine::Input::of(desktop.w.world());
  const engine::Quaternion facing = desktop.player->transform().rotation();
  input.keyDown(engine::KeyCode::leftAlt);
  // The mouse moves while Alt is held. The facing must come out exactly as before, not merely
  // close to it.
  input.mouseMotion({40, 0});
  desktop.w.step(5);
  EXPECT_FALSE(engine::Cursor::of(desktop.w.world()).locked());
  EXPECT_TRUE(desktop.player->transform().rotation() == facing);
  input.keyUp(engine::KeyCode::leftAlt);
  desktop.w.step();
  EXPECT_TRUE(engine::Cursor::of(desktop.w.world()).locked());
  // No frame is stepped here: switching the look off has to free the cursor at once, since a
  // disabled component cannot be counted on to do it in a later update.
  desktop.look->setEnabled(false);  // a movement lock, a menu
  EXPECT_FALSE(engine::Cursor::of(desktop.w.world()).locked());

  Rig touch;
  EXPECT_FALSE(engine::Cursor::of(touch.w.world()).locked()) << "the touch controls need it";
}

TEST(FP_CameraLook, APauseWithAFingerOnThePadTurnsNothingAndBreaksNothing) {
  Rig rig;
  // The finger is never lifted in this test, so the same drag runs from before the pause, through
  // it and on afterwards.
  rig.hold(kPadPoint, {{620, 300}, {660, 310}, {700, 320}});
  const engine::Quaternion beforePause = rig.player->transform().rotation();
  EXPECT_FALSE(beforePause == engine::Quaternion::identity()) << "the drag turned the body";

  // A zero time scale makes each frame's length zero, the case that breaks any speed worked out by
  // dividing by it.
  rig.w.world().time().timeScale = 0;
  rig.input().dragPath(0, std::vector<Vector2>{{720, 330}, {760, 340}, {780, 360}});
  rig.w.step(8);  // moves and still frames, all of no length
  const engine::Quaternion body = rig.player->transform().rotation();
  EXPECT_TRUE(finite(body));
  EXPECT_TRUE(finite(rig.headTransform().rotation()));
  EXPECT_TRUE(std::isfinite(rig.look->rotationY));
  // Compared with a small tolerance, because what matters is that the drag made during the pause
  // is not turned into rotation.
  EXPECT_LT(engine::Quaternion::angle(body, beforePause), 0.01f) << "nothing turns while paused";

  rig.w.world().time().timeScale = 1;
  rig.input().dragPath(0, std::vector<Vector2>{{740, 300}, {700, 280}, {660, 260}});
  rig.w.step(8);
  EXPECT_TRUE(finite(rig.player->transform().rotation()));
  EXPECT_TRUE(finite(rig.headTransform().rotation()));
  // Measured from the body as it stood during the pause, so the turn made before it cannot satisfy
  // this check.
  EXPECT_GT(engine::Quaternion::angle(rig.player->transform().rotation(), body), 1.0f)
      << "the look works again after the pause";
}

TEST(FP_FastTurn, TurnsHalfRoundAtItsRate) {
  struct Case {
    const char* name;
    std::function<void(Rig&)> tap;
  };
  // The three ways to ask for a turn must give the same motion, so they share the same checks.
  const std::vector<Case> cases = {
      {"Q key", [](Rig& r) { r.input().tapKey(engine::KeyCode::q); }},
      {"E key", [](Rig& r) { r.input().tapKey(engine::KeyCode::e); }},
      {"on-screen button",
       [](Rig& r) {
         r.input().press(1, kTurnButton);
         r.input().release(1);
         r.w.step();  // the click lands with the release, in the next frame
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    const engine::Quaternion start = rig.player->transform().rotation();
    c.tap(rig);
    rig.w.step();  // 550 degrees per second: 11 in a 0.02 s frame
    EXPECT_NEAR(engine::Quaternion::angle(start, rig.player->transform().rotation()), 11, 0.05f);
    // The flag is static and outlives each rig. It has to be false again at the end, or the next
    // case would begin in the middle of a turn.
    EXPECT_TRUE(FP_FastTurn::turn);
    // With the first frame this makes 17, and 17 x 11 = 187 degrees. The body must stop at 180
    // instead of overshooting.
    rig.w.step(16);
    EXPECT_NEAR(engine::Quaternion::angle(start, rig.player->transform().rotation()), 180, 0.05f);
    rig.w.step();  // the frame after the arrival sees it
    EXPECT_FALSE(FP_FastTurn::turn);
  }
}

TEST(FP_FastTurn, ASecondTapRetargetsFromWhereTheBodyIs) {
  Rig rig;
  const engine::Quaternion start = rig.player->transform().rotation();
  rig.input().tapKey(engine::KeyCode::q);
  rig.w.step(5);  // 55 degrees round
  // The new target is half a turn from the current facing, not from the one the first tap started
  // from or aimed at.
  rig.input().tapKey(engine::KeyCode::q);
  // A half turn needs 17 frames at 11 degrees each, so 30 are enough to finish it.
  rig.w.step(30);
  // 55 + 180 = 235 degrees from the start, which is 125 the short way.
  EXPECT_NEAR(engine::Quaternion::angle(start, rig.player->transform().rotation()), 125, 0.1f);
}

TEST(FP_Input, EmptyAndInertControlsReadNeutral) {
  // A bare world is used because the rig would attach a stick, and its absence is what is tested
  // first.
  casa::test::HeadlessWorld w;
  auto& input = w.add<FP_Input>("Jugador");
  EXPECT_EQ(input.MoveInput(), Vector3::zero());
  // The second call is there to show that the error is logged once and not on each read.
  EXPECT_EQ(input.MoveInput(), Vector3::zero());
  EXPECT_EQ(w.log().count(engine::LogLevel::error), 1) << "the missing stick is told once";

  auto& button = w.add<FP_Button>("Boton");
  // One untouched button fills all four slots, so each read goes through an assigned control that
  // nobody presses.
  input.mobileInputs.shotButton = &button;
  input.mobileInputs.runButton = &button;
  input.mobileInputs.crouchButton = &button;
  input.mobileInputs.reloadButton = &button;
  w.step();
  EXPECT_EQ(input.LookInput(), Vector2::zero());
  EXPECT_EQ(input.ShotInput(), Vector2::zero());
  EXPECT_FALSE(input.Shoot());
  EXPECT_FALSE(input.Run());
  EXPECT_FALSE(input.Crouch());
  EXPECT_FALSE(input.Reload());
  EXPECT_FALSE(input.Jump());
}

}  // namespace
