/*
 * Feeds events into a world's Input and checks what the queries answer frame by frame. Events are
 * only queued when a test sends them; a call to step starts the next frame and takes them up, so
 * queries normally follow a step. Changes to the same key or touch are spread over successive
 * frames, which is why a test that queues several at once steps several times. The key tests share
 * a pair of helpers that record and compare the down, held and up answers.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/headless_world.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::Vector2;

// One frame's answers for a single key. A fresh press reads {true, true, false}, a frame of
// holding {false, true, false} and the release {false, false, true}, so held is already false when
// up is true.
struct KeyFrame {
  bool down, held, up;
};

// Steps before it reads, so entry 0 is the first frame that sees what was queued before the call.
std::vector<KeyFrame> keyFrames(casa::test::HeadlessWorld& w, KeyCode key, int frames) {
  std::vector<KeyFrame> out;
  auto& in = Input::of(w.world());
  for (int i = 0; i < frames; ++i) {
    w.step();
    out.push_back({in.getKeyDown(key), in.getKey(key), in.getKeyUp(key)});
  }
  return out;
}

void expectFrames(const std::vector<KeyFrame>& got, const std::vector<KeyFrame>& want) {
  // ASSERT leaves this helper before the loop could index past the shorter vector; the calling
  // test still goes on.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].down, want[i].down) << "frame " << i;
    EXPECT_EQ(got[i].held, want[i].held) << "frame " << i;
    EXPECT_EQ(got[i].up, want[i].up) << "frame " << i;
  }
}

TEST(Input, KeyPhasesOneChangePerFrame) {
  struct Case {
    const char* name;
    // Only queues events, since keyFrames does the stepping. The lambdas capture nothing and so
    // convert to a plain function pointer.
    void (*feed)(Input&);
    std::vector<KeyFrame> want;
  };
  const std::vector<Case> cases = {
      {"tap",
       [](Input& in) { in.tapKey(KeyCode::space); },
       {{true, true, false}, {false, false, true}, {false, false, false}}},
      {"down and up queued together",
       [](Input& in) {
         // Merged into one frame, the press would be lost. The release is therefore expected a
         // frame later, just as for tapKey.
         in.keyDown(KeyCode::space);
         in.keyUp(KeyCode::space);
       },
       {{true, true, false}, {false, false, true}, {false, false, false}}},
      {"repeats while held are no new presses",
       [](Input& in) {
         in.keyDown(KeyCode::space);
         // The break puts the second keyDown into frame 1, where the key is already held: held
         // stays true but down must not fire again.
         in.frameBreak();
         in.keyDown(KeyCode::space);
         in.frameBreak();
         in.keyUp(KeyCode::space);
       },
       {{true, true, false}, {false, true, false}, {false, false, true}}},
      {"stray up is ignored",
       [](Input& in) { in.keyUp(KeyCode::space); },
       {{false, false, false}, {false, false, false}, {false, false, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, so neither key state nor queued events carry over to the next
    // row.
    casa::test::HeadlessWorld w;
    c.feed(Input::of(w.world()));
    expectFrames(keyFrames(w, KeyCode::space, 3), c.want);
  }
}

TEST(Input, BackKeyAndTypedText) {
  casa::test::HeadlessWorld w;
  auto& in = Input::of(w.world());
  // The text waits behind the tap's release: step 1 takes the press, step 2 the release and the
  // text, and step 3 finds nothing new.
  in.tapKey(KeyCode::escape);
  in.typeText("hé");
  w.step();
  EXPECT_TRUE(in.backPressed());
  EXPECT_EQ(in.inputString(), "");
  w.step();
  EXPECT_FALSE(in.backPressed());
  EXPECT_EQ(in.inputString(), "hé");
  w.step();
  EXPECT_EQ(in.inputString(), "");
}

TEST(Input, TouchPressDragRelease) {
  casa::test::HeadlessWorld w;
  auto& in = Input::of(w.world());
  const std::vector<Vector2> path{{110, 100}, {130, 90}};
  // Four events queued together take four frames: the press at (100, 100), moves to (110, 100) and
  // (130, 90), then the release. The fifth step finds the pointer gone.
  in.press(3, {100, 100});
  in.dragPath(3, path);
  in.release(3);

  w.step();
  const engine::PointerState* p = in.pointer(3);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->pressed && p->down);
  EXPECT_EQ(p->delta, Vector2::zero());
  EXPECT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.primaryPointer(), p);

  w.step();
  EXPECT_EQ(in.pointer(3)->delta, Vector2(10, 0));
  w.step();
  // The delta covers one frame, not the whole drag: (130, 90) minus (110, 100) is (20, -10).
  EXPECT_EQ(in.pointer(3)->delta, Vector2(20, -10));
  EXPECT_EQ(in.pointer(3)->pressPosition, Vector2(100, 100));

  w.step();
  p = in.pointer(3);
  ASSERT_NE(p, nullptr) << "listed in the frame it ends";
  EXPECT_TRUE(p->released && !p->down);
  EXPECT_EQ(p->position, Vector2(130, 90)) << "released where it was";
  EXPECT_EQ(in.touchCount(), 1);

  w.step();
  EXPECT_EQ(in.pointer(3), nullptr);
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, TwoTouchesPrimaryIsTheEarliest) {
  casa::test::HeadlessWorld w;
  auto& in = Input::of(w.world());
  in.press(7, {10, 10});
  w.step();
  in.press(2, {50, 50});
  w.step();
  EXPECT_EQ(in.touchCount(), 2);
  // Neither the lower id nor the latest press decides: 7 went down first and stays primary.
  EXPECT_EQ(in.primaryPointer()->id, 7);
  in.release(7);
  // The first step shows the release with 7 still listed; the second drops it, which leaves 2 as
  // the earliest.
  w.step(2);
  EXPECT_EQ(in.primaryPointer()->id, 2);
}

TEST(Input, MouseHoversThenPressesAsAPointer) {
  casa::test::HeadlessWorld w;
  auto& in = Input::of(w.world());
  in.pointerMove(Input::mousePointerId, {40, 30});
  w.step();
  const engine::PointerState* m = in.pointer(Input::mousePointerId);
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->down);
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_EQ(in.primaryPointer(), m) << "the hovering mouse when nothing is pressed";

  // The button event carries no position, so the press lands where the last pointerMove left the
  // mouse.
  in.mouseButtonDown(0);
  w.step();
  EXPECT_TRUE(in.getMouseButtonDown(0));
  EXPECT_TRUE(in.pointer(Input::mousePointerId)->pressed);
  EXPECT_EQ(in.pointer(Input::mousePointerId)->pressPosition, Vector2(40, 30));
  EXPECT_EQ(in.touchCount(), 1);

  in.releaseAll();
  w.step();
  EXPECT_TRUE(in.pointer(Input::mousePointerId)->released);
  EXPECT_FALSE(in.getMouseButton(0));
  w.step();
  ASSERT_NE(in.pointer(Input::mousePointerId), nullptr) << "the mouse stays, hovering";
}

TEST(Input, KeyAxisEasesSnapsAndFalls) {
  casa::test::HeadlessWorld w{0.1};
  auto& in = Input::of(w.world());
  in.keyDown(KeyCode::d);
  w.step();
  EXPECT_FLOAT_EQ(in.getAxisRaw("Horizontal"), 1.0f);
  // Frames last 0.1 s, so the axis gains 0.3 per frame. Five more would give 1.8, which is held at
  // 1.
  EXPECT_NEAR(in.getAxis("Horizontal"), 0.3f, 1e-5f);
  w.step(5);
  EXPECT_FLOAT_EQ(in.getAxis("Horizontal"), 1.0f);

  in.keyUp(KeyCode::d);
  in.keyDown(KeyCode::leftArrow);
  w.step();
  EXPECT_FLOAT_EQ(in.getAxisRaw("Horizontal"), -1.0f);
  // Starting from 1, easing without the snap would read 0.7 here.
  EXPECT_NEAR(in.getAxis("Horizontal"), -0.3f, 1e-5f) << "reversal snaps through zero";

  in.keyUp(KeyCode::leftArrow);
  w.step();
  EXPECT_FLOAT_EQ(in.getAxisRaw("Horizontal"), 0.0f);
  EXPECT_FLOAT_EQ(in.getAxis("Horizontal"), 0.0f);
}

TEST(Input, KeyAxesIgnoreTimeScale) {
  casa::test::HeadlessWorld w{0.1};
  // Stops game time, yet the axis still gains the same 0.3 as at normal speed.
  w.world().time().timeScale = 0;
  auto& in = Input::of(w.world());
  in.keyDown(KeyCode::w);
  w.step();
  EXPECT_NEAR(in.getAxis("Vertical"), 0.3f, 1e-5f);
}

TEST(Input, MouseAxesFollowMotion) {
  casa::test::HeadlessWorld w;
  auto& in = Input::of(w.world());
  in.pointerMove(Input::mousePointerId, {100, 100});
  w.step();
  in.pointerMove(Input::mousePointerId, {120, 90});
  // Relative motion adds to the change of position: x moves 20 + 5 = 25 and reads 2.5, y moves -10
  // and reads -1.
  in.mouseMotion({5, 0});
  w.step();
  EXPECT_NEAR(in.getAxis("Mouse X"), 2.5f, 1e-5f);
  EXPECT_NEAR(in.getAxis("Mouse Y"), -1.0f, 1e-5f);
  w.step();
  EXPECT_FLOAT_EQ(in.getAxis("Mouse X"), 0.0f);
}

TEST(Input, InjectedAxisOverridesUntilCleared) {
  casa::test::HeadlessWorld w;
  auto& in = Input::of(w.world());
  in.setAxis("Vertical", 0.5f);
  in.setAxis("Joystick", -1.0f);
  w.step();
  EXPECT_FLOAT_EQ(in.getAxis("Vertical"), 0.5f);
  EXPECT_FLOAT_EQ(in.getAxisRaw("Joystick"), -1.0f);
  // Works at once, with no step between the call and the query.
  in.clearAxes();
  EXPECT_FLOAT_EQ(in.getAxis("Vertical"), 0.0f);
  EXPECT_EQ(w.log().warningsAndErrors(), 0);
}

TEST(Input, UnknownAxisReadsZeroAndWarnsOnce) {
  casa::test::HeadlessWorld w;
  auto& in = Input::of(w.world());
  EXPECT_FLOAT_EQ(in.getAxis("Fire9"), 0.0f);
  EXPECT_FLOAT_EQ(in.getAxisRaw("Fire9"), 0.0f);
  // Both getters share the one warning, so an axis polled repeatedly does not flood the log.
  EXPECT_EQ(w.log().count(engine::LogLevel::warning), 1);
  EXPECT_TRUE(w.log().contains("Fire9"));
}

TEST(Input, KeyNamesRoundTrip) {
  EXPECT_EQ(engine::keyCodeFromName("upArrow"), KeyCode::upArrow);
  EXPECT_STREQ(engine::keyCodeName(KeyCode::f12), "f12");
  // Names must match the enumerator's spelling; an unknown one gives an empty result.
  EXPECT_FALSE(engine::keyCodeFromName("Up"));
  EXPECT_EQ(engine::mouseButtonKey(3), KeyCode::none);
}

}  // namespace
