/*
 * Feeds hand-made SDL events to the input translator and checks what the engine's input reports
 * after a step. Events sent between two steps are seen together at the next one. Mouse positions
 * arrive in window units and fingers as fractions of the window; both must come out in drawable
 * pixels with y running up. No window is needed, because the sizes are passed in with each event.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/detail/sdl_input.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;

TEST(SdlKeys, ScanCodesMapByPosition) {
  // SDL numbers the digit row 1 to 9 and then 0, so 0 is checked apart from its neighbours. The
  // back key shares escape's code, and a key without a counterpart gives none.
  const std::pair<SDL_Scancode, KeyCode> cases[] = {
      {SDL_SCANCODE_A, KeyCode::a},
      {SDL_SCANCODE_Z, KeyCode::z},
      {SDL_SCANCODE_1, KeyCode::alpha1},
      {SDL_SCANCODE_9, KeyCode::alpha9},
      {SDL_SCANCODE_0, KeyCode::alpha0},
      {SDL_SCANCODE_F1, KeyCode::f1},
      {SDL_SCANCODE_F12, KeyCode::f12},
      {SDL_SCANCODE_ESCAPE, KeyCode::escape},
      {SDL_SCANCODE_AC_BACK, KeyCode::escape},
      {SDL_SCANCODE_LSHIFT, KeyCode::leftShift},
      {SDL_SCANCODE_UP, KeyCode::upArrow},
      {SDL_SCANCODE_CAPSLOCK, KeyCode::none},
  };
  for (const auto& [scancode, key] : cases)
    EXPECT_EQ(engine::sdl::keyCode(scancode), key) << SDL_GetScancodeName(scancode);
}

// Events as SDL delivers them for a 200 x 100 window drawn at twice its size (HiDPI).
class TranslatorTest : public ::testing::Test {
 protected:
  static constexpr Vector2 drawable{400, 200};
  static constexpr Vector2 scale{2, 2};

  // The relative flag stands for a captured mouse, where only the movement counts and not the
  // position.
  void send(const SDL_Event& e, bool relative = false) {
    translator.translate(e, input(), drawable, scale, relative);
  }
  Input& input() { return Input::of(w.world()); }

  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  // A nonzero which marks another source; SDL_TOUCH_MOUSEID is the one SDL puts on mouse events it
  // makes up from touches.
  static SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
  }

  casa::test::HeadlessWorld w;
  // Remembers which SDL finger holds which small id, so one translator has to see all the events
  // of a test.
  engine::sdl::InputTranslator translator;
};

TEST_F(TranslatorTest, TheMouseIsThePointerInDrawablePixelsYUp) {
  send(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
  w.step();
  const auto* mouse = input().pointer(Input::mousePointerId);
  ASSERT_NE(mouse, nullptr);
  EXPECT_TRUE(mouse->down);
  // x is 10 * 2 = 20; y is flipped within the drawable height, 200 - 20 * 2 = 160.
  EXPECT_EQ(mouse->position, Vector2(20, 160));
  EXPECT_TRUE(input().getMouseButtonDown(0));
  // Touches come as fingers too; SDL's mouse copies of them must not move the mouse.
  send(mouseButton(SDL_MOUSEBUTTONUP, 50, 50, SDL_TOUCH_MOUSEID));
  w.step();
  // Had the copied release been let through, the button would now be up.
  EXPECT_TRUE(input().pointer(Input::mousePointerId)->down);
}

TEST_F(TranslatorTest, FingersGetSmallIdsReusedOnceLifted) {
  send(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f));
  send(finger(SDL_FINGERDOWN, 77, 0.75f, 0.5f));
  w.step();
  ASSERT_EQ(input().touchCount(), 2);
  // Ids go by order of touch, whatever numbers SDL uses. A quarter of 400 is x = 100, and a
  // quarter down from the top is y = 200 - 50 = 150.
  EXPECT_EQ(input().pointer(0)->position, Vector2(100, 150));
  EXPECT_EQ(input().pointer(1)->position, Vector2(300, 100));
  send(finger(SDL_FINGERUP, 9001, 0.25f, 0.25f));
  // Two steps pass before the next touch, so the new finger arrives when the lift of the old one
  // is over and done with.
  w.step(2);
  send(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  w.step();
  ASSERT_NE(input().pointer(0), nullptr) << "id 0 is free again";
  EXPECT_EQ(input().pointer(0)->position, Vector2(200, 100));
  // A finger keeps its id for as long as it is down; ids are not shuffled along when a lower one
  // becomes free.
  EXPECT_TRUE(input().pointer(1)->down) << "the stick finger held on meanwhile";
}

TEST_F(TranslatorTest, RelativeMotionFeedsTheLookAxesOnly) {
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.xrel = 5;
  move.motion.yrel = 3;  // SDL's y runs down
  send(move, true);
  w.step();
  // Movement is scaled to drawable pixels like a position, 5 * 2 and 3 * 2, with y negated so that
  // up is positive.
  EXPECT_EQ(input().mouseDelta(), Vector2(10, -6));
  EXPECT_EQ(input().pointer(Input::mousePointerId), nullptr) << "no pointer moved";
}

TEST_F(TranslatorTest, KeysTextAndRepeats) {
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  send(down);
  // Text comes as an event of its own and is not worked out from the key, which is why an escape
  // press and an "ñ" can share a step.
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "ñ", sizeof text.text.text);
  send(text);
  w.step();
  EXPECT_TRUE(input().backPressed());
  EXPECT_EQ(input().inputString(), "ñ");
  // The same event goes out again marked as a repeat. No release was sent, so the key still counts
  // as held while the press must not be reported twice.
  down.key.repeat = 1;
  send(down);
  w.step();
  EXPECT_FALSE(input().getKeyDown(KeyCode::escape)) << "a held key's repeats are not presses";
  EXPECT_TRUE(input().getKey(KeyCode::escape));
}

}  // namespace
