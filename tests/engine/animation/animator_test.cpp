/*
 * Drives the animator frame by frame in a headless world and checks its states, events, clips and
 * parameters. Controllers come from inline JSON, or for the door tests from a file in the test
 * data folder. Frames last 0.1 s unless a test changes that, and the expected values follow from
 * counting them. Recorder components write the events they receive into one shared journal, which
 * is emptied before each test.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "tests/engine/animation/recorder.h"
#include "tests/support/headless_world.h"

namespace {

using casa::test::Recorder;
using engine::Animator;
using engine::AnimatorController;

std::shared_ptr<AnimatorController> parse(const char* json) {
  std::string error;
  auto c = AnimatorController::parse(json, "inline.json", error);
  // This failure does not stop the test: a controller that does not parse is returned as null.
  EXPECT_TRUE(c) << error;
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override { Recorder::journal().clear(); }

  // A door whose child "Leaf" swings, from the test data folder through the asset loader.
  Animator& makeDoor() {
    const char* source = std::getenv("CASA_SOURCE_DIR");
    EXPECT_TRUE(source) << "CASA_SOURCE_DIR is not set";
    // The fallback to "." avoids building a string from a null pointer, since the failed
    // expectation above lets the test go on.
    engine::Assets::setContentRoot(std::string(source ? source : ".") +
                                   "/tests/engine/animation/data");
    std::string error;
    auto controller = engine::Assets::load<AnimatorController>("door.json", error);
    EXPECT_TRUE(controller) << error;
    auto& door = w.create("door");
    leaf = &w.create("Leaf", &door);
    door.addComponent<Recorder>().label = "door";
    auto& a = door.addComponent<Animator>();
    a.controller = controller;
    return a;
  }
  float leafYaw() const { return leaf->transform().localEulerAngles().y; }

  casa::test::HeadlessWorld w{0.1};
  // Null until makeDoor has run, so leafYaw may only be called after it.
  engine::GameObject* leaf = nullptr;
};

TEST_F(AnimatorTest, TriggerOpensAndExitTimeClosesAgain) {
  Animator& a = makeDoor();
  w.step(2);
  EXPECT_TRUE(a.currentStateInfo().isName("Closed"));

  a.setBool("Locked", true);
  // The trigger is set once. It stays pending while Locked is true, and the first frame after
  // Locked turns false uses it.
  a.setTrigger("Open");
  w.step();
  EXPECT_TRUE(a.currentStateInfo().isName("Closed")) << "a false condition holds the trigger";

  a.setBool("Locked", false);
  w.step();
  EXPECT_TRUE(a.currentStateInfo().isName("Open"));
  // Five frames of 0.1 s bring the state to 0.5 and the leaf to 45 degrees.
  w.step(5);
  EXPECT_NEAR(leafYaw(), 45.0f, 1.0f) << "the clip visibly turns the leaf";

  w.step(7);
  EXPECT_TRUE(a.currentStateInfo().isName("Closed")) << "exit time returns the door";
  EXPECT_NEAR(leafYaw(), 0.0f, 1e-3f);
  w.step(5);
  EXPECT_TRUE(a.currentStateInfo().isName("Closed")) << "the trigger was consumed";
  // A single entry for the whole run shows that the event did not fire again after the door
  // closed.
  EXPECT_EQ(Recorder::journal(), std::vector<std::string>{"door:Count(7)"});
}

TEST_F(AnimatorTest, IntParameterDrivesStates) {
  auto& go = w.create("walker");
  auto& a = go.addComponent<Animator>();
  a.controller = parse(R"({
    "parameters": [{"name": "Mode", "type": "int"}],
    "layers": [{"states": [{"name": "Idle", "loop": true}, {"name": "Walk", "loop": true},
                           {"name": "Run", "loop": true}],
      "transitions": [
        {"from": "*", "to": "Walk", "canTransitionToSelf": false,
         "conditions": [{"parameter": "Mode", "mode": "equals", "value": 1}]},
        {"from": "*", "to": "Run", "canTransitionToSelf": false,
         "conditions": [{"parameter": "Mode", "mode": "equals", "value": 2}]},
        {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Mode", "mode": "less", "value": 1}]},
        {"from": "Run", "to": "Idle",
         "conditions": [{"parameter": "Mode", "mode": "notEqual", "value": 2}]}]}]})");
  // Mode 0 leaves Run because it is not 2. Mode 5 matches no transition out of Idle, so the state
  // stays, and the last row enters Walk from Idle.
  const struct {
    int mode;
    const char* state;
  } steps[] = {{1, "Walk"}, {2, "Run"}, {0, "Idle"}, {5, "Idle"}, {1, "Walk"}};
  for (const auto& s : steps) {
    a.setInteger("Mode", s.mode);
    w.step(3);
    EXPECT_TRUE(a.currentStateInfo().isName(s.state)) << "Mode " << s.mode;
    EXPECT_EQ(a.getInteger("Mode"), s.mode);
  }
  // The first of the last three frames enters Walk and the other two play it for 0.2 s. A restart
  // on each frame would leave the time at 0.
  EXPECT_NEAR(a.currentStateInfo().normalizedTime, 0.2f, 1e-3f)
      << "an any-state transition that may not restart its own state leaves it running";
}

TEST_F(AnimatorTest, LoopingExitTimeIsCheckedOncePerCycle) {
  auto& a = w.add<Animator>("idler");
  a.controller = parse(R"({"parameters": [{"name": "Bored", "type": "bool"}],
    "layers": [{"states": [{"name": "Idle", "loop": true}, {"name": "Fidget", "loop": true}],
      "transitions": [{"from": "Idle", "to": "Fidget", "exitTime": 0.5,
                       "conditions": [{"parameter": "Bored"}]}]}]})");
  w.step(7);
  a.setBool("Bored", true);  // just after this cycle's exit point
  // Seven more frames take Idle from 0.7 to 1.4, still short of the next exit point at 1.5; the
  // two frames after that pass it.
  w.step(7);
  EXPECT_TRUE(a.currentStateInfo().isName("Idle")) << "waits for the next cycle's 0.5";
  w.step(2);
  EXPECT_TRUE(a.currentStateInfo().isName("Fidget"));
}

TEST_F(AnimatorTest, EventsFireOnceInOrderAlsoWhenAFrameJumpsOverThem) {
  auto& go = w.create("arm");
  go.addComponent<Recorder>().label = "a";
  go.addComponent<Recorder>().label = "b";
  auto& a = go.addComponent<Animator>();
  // The events are listed out of time order on purpose: the journal must follow their times, not
  // their places in the list.
  a.controller = parse(R"({"layers": [{"states": [{"name": "Swing", "length": 1, "events": [
      {"time": 0.9, "operation": "Ping"},
      {"time": 0.5, "operation": "Count", "argument": 1},
      {"time": 0.55, "operation": "Note", "argument": "late"}]}]}]})");
  w.step(4);
  EXPECT_TRUE(Recorder::journal().empty());
  w.setFrameTime(0.3);  // 0.4 s -> 0.7 s in one frame
  w.step();
  // The jump passes 0.5 and 0.55 but not 0.9. Events go by time first, and each one reaches both
  // recorders in the order they were added.
  EXPECT_EQ(Recorder::journal(),
            (std::vector<std::string>{"a:Count(1)", "b:Count(1)", "a:Note(late)", "b:Note(late)"}));
  w.setFrameTime(0.1);
  // Eight frames run past the end at 1 s. Ping at 0.9 adds one entry per recorder, 4 + 2 = 6, and
  // a state that does not loop adds no more.
  w.step(8);
  EXPECT_EQ(Recorder::journal().size(), 6u) << "Ping once each, then nothing past the end";
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventEachCycle) {
  auto& go = w.create("fan");
  go.addComponent<Recorder>();
  auto& a = go.addComponent<Animator>();
  a.controller = parse(R"({"layers": [{"states": [{"name": "Spin", "length": 0.25, "loop": true,
      "events": [{"time": 0.125, "operation": "Ping"}]}]}]})");
  // Ten frames make 1 s, or four cycles of 0.25 s, with events at 0.125, 0.375, 0.625 and 0.875.
  w.step(10);
  EXPECT_EQ(Recorder::journal().size(), 4u);
  // One frame longer than a whole cycle goes from 1.0 to 1.3 s and passes only the event at 1.125.
  w.setFrameTime(0.3);
  w.step();
  EXPECT_EQ(Recorder::journal().size(), 5u);
}

TEST_F(AnimatorTest, PlayByNameRestartsOnlyWithATime) {
  Animator& a = makeDoor();
  // Takes effect at once: the state and its time are checked before any frame has run.
  a.play("Open", 0, 0.5f);
  EXPECT_TRUE(a.currentStateInfo().isName("Open"));
  EXPECT_FLOAT_EQ(a.currentStateInfo().normalizedTime, 0.5f);
  w.step();
  EXPECT_NEAR(leafYaw(), 54.0f, 0.5f);

  a.play("Open");
  EXPECT_NEAR(a.currentStateInfo().normalizedTime, 0.6f, 1e-4f) << "same state: no restart";
  // The name may carry its layer in front, and layer -1 still finds the state.
  a.play("Base Layer.Open", -1, 0.0f);
  EXPECT_FLOAT_EQ(a.currentStateInfo().normalizedTime, 0.0f) << "time 0 restarts";

  // An unknown state logs a warning and leaves the current one playing.
  a.play("Missing");
  EXPECT_TRUE(a.currentStateInfo().isName("Open"));
  EXPECT_TRUE(w.log().contains(engine::LogLevel::warning, "no state 'Missing'"));
}

TEST_F(AnimatorTest, RebindReturnsToDefaultStateAndParameters) {
  Animator& a = makeDoor();
  a.setBool("Locked", true);
  a.play("Open", 0, 0.5f);
  w.step();
  // Makes sure that the leaf has really turned, as otherwise the check for 0 degrees after the
  // rebind would prove nothing.
  ASSERT_GT(leafYaw(), 10.0f);
  a.rebind();
  EXPECT_TRUE(a.currentStateInfo().isName("Closed"));
  EXPECT_FLOAT_EQ(a.currentStateInfo().normalizedTime, 0.0f);
  EXPECT_FALSE(a.getBool("Locked"));
  EXPECT_NEAR(leafYaw(), 0.0f, 1e-3f) << "the default pose is written at once";
}

TEST_F(AnimatorTest, StateInfoHashesAndBlendingTransition) {
  auto& go = w.create("lift");
  auto& a = go.addComponent<Animator>();
  a.controller = parse(R"({
    "parameters": [{"name": "Go", "type": "trigger"}],
    "layers": [{"name": "Upper", "states": [
        {"name": "Down", "length": 2, "loop": true,
         "clip": [{"property": "localPosition", "keys": [{"time": 0, "value": [0, 0, 0]}]}]},
        {"name": "Up", "length": 4,
         "clip": [{"property": "localPosition", "keys": [{"time": 0, "value": [0, 2, 0]}]}]}],
      "transitions": [{"from": "Down", "to": "Up", "duration": 0.5, "offset": 0.25,
                       "conditions": [{"parameter": "Go"}]}]}]})");
  const auto down = a.currentStateInfo();
  EXPECT_EQ(down.shortNameHash, Animator::stringToHash("Down"));
  // The full path hash covers the layer name, a dot and the state name; the short hash covers the
  // state name alone.
  EXPECT_EQ(down.fullPathHash, Animator::stringToHash("Upper.Down"));
  EXPECT_NE(down.shortNameHash, Animator::stringToHash("Up"));
  EXPECT_FLOAT_EQ(down.length, 2.0f);
  // Outside a transition there is no next state, and its hash reads 0.
  EXPECT_EQ(a.nextStateInfo().shortNameHash, 0);

  a.setTrigger("Go");
  w.step();
  // The frame before starts the transition and these two advance it by 0.2 s. Of a 0.5 s blend
  // that is 40%, so the height is 0.4 x 2 = 0.8. Up starts at its offset 0.25 and gains 0.2 / 4,
  // which gives 0.3.
  w.step(2);
  ASSERT_TRUE(a.isInTransition());
  // Until the blend ends, the state being left still counts as the current one.
  EXPECT_EQ(a.currentStateInfo().shortNameHash, Animator::stringToHash("Down"));
  const auto next = a.nextStateInfo();
  EXPECT_EQ(next.shortNameHash, Animator::stringToHash("Up"));
  EXPECT_EQ(next.fullPathHash, Animator::stringToHash("Upper.Up"));
  EXPECT_NEAR(next.normalizedTime, 0.25f + 0.2f / 4, 1e-4f);
  EXPECT_NEAR(go.transform().localPosition().y, 0.8f, 1e-3f) << "40% into the blend";

  // Four more frames bring the blend to 0.6 s, past its 0.5 s, so Up takes over fully.
  w.step(4);
  EXPECT_FALSE(a.isInTransition());
  EXPECT_TRUE(a.currentStateInfo().isName("Up"));
  EXPECT_NEAR(go.transform().localPosition().y, 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, ClipMovesNestedChildrenAndSwitchesThemOnAndOff) {
  w.setFrameTime(0.25);
  auto& root = w.create("jaw");
  auto& arm = w.create("Arm", &root);
  auto& hand = w.create("Hand", &arm);
  auto& light = w.create("Light", &root);
  auto& a = root.addComponent<Animator>();
  a.controller = parse(R"({"layers": [{"states": [{"name": "Bite", "length": 1, "clip": [
      {"path": "Arm/Hand", "property": "localPosition",
       "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 2, 0]}]},
      {"path": "Light", "property": "active",
       "keys": [{"time": 0, "value": false}, {"time": 0.5, "value": true}]},
      {"path": "", "property": "localScale",
       "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 1, "value": [3, 3, 3]}]},
      {"path": "Ghost", "property": "localPosition", "keys": [{"time": 0, "value": [1, 1, 1]}]}
    ]}]}]})");
  // Frame counts add up across the rows: 0.25 s, 0.5 s, then 1.25 s, which is past the end and
  // holds the last keys. Numbers are interpolated, while `active` switches only when its key at
  // 0.5 s is reached.
  const struct {
    int frames;
    float handY;
    bool lightOn;
    float scale;
  } rows[] = {{1, 0.5f, false, 1.5f}, {1, 1.0f, true, 2.0f}, {3, 2.0f, true, 3.0f}};
  for (const auto& r : rows) {
    w.step(r.frames);
    EXPECT_NEAR(hand.transform().localPosition().y, r.handY, 1e-4f);
    EXPECT_EQ(light.activeSelf(), r.lightOn);
    EXPECT_NEAR(root.transform().localScale().x, r.scale, 1e-4f);
  }
  // A path that matches no child costs a warning only; the other curves of the clip have moved
  // their objects as usual.
  EXPECT_TRUE(w.log().contains(engine::LogLevel::warning, "clip path 'Ghost'"));
  EXPECT_EQ(w.log().count(engine::LogLevel::warning), 1) << "warned once, not every frame";
}

TEST_F(AnimatorTest, SpeedEnabledAndTimeScale) {
  const struct {
    float speed;
    double timeScale;
    bool enabled;
    bool unscaled;
    float expected;  // normalised time after ten 0.1 s frames of a 2 s state at speed 0.5
  } rows[] = {{1, 1, true, false, 0.25f},    {2, 1, true, false, 0.5f},
              {1, 0, true, false, 0.0f},     {1, 0, true, true, 0.25f},
              {1, 0.5, true, false, 0.125f}, {1, 1, false, false, 0.0f}};
  for (const auto& r : rows) {
    // Each row gets a world of its own, so neither time scale nor elapsed time carries over.
    casa::test::HeadlessWorld world{0.1};
    auto& a = world.add<Animator>("a");
    a.controller = parse(
        R"({"layers": [{"states": [{"name": "Idle", "length": 2, "speed": 0.5, "loop": true}]}]})");
    // Multiplies with the state's own speed: at 2 x 0.5, one second of frames plays 1 s of the 2 s
    // state, hence 0.5.
    a.speed = r.speed;
    a.useUnscaledTime = r.unscaled;
    a.setEnabled(r.enabled);
    world.world().time().timeScale = r.timeScale;
    world.step(10);
    EXPECT_NEAR(a.currentStateInfo().normalizedTime, r.expected, 1e-4f)
        << "speed " << r.speed << " scale " << r.timeScale << " enabled " << r.enabled;
  }
}

TEST_F(AnimatorTest, ParametersRejectUnknownNamesAndWrongTypes) {
  Animator& a = makeDoor();
  // A setter of the wrong type changes nothing; 1.0 is not converted to true.
  a.setFloat("Locked", 1.0f);
  EXPECT_FALSE(a.getBool("Locked"));
  a.setTrigger("Nope");
  a.setTrigger("Nope");
  EXPECT_EQ(a.getInteger("Nope"), 0);
  EXPECT_FALSE(a.hasParameter("Nope"));
  EXPECT_TRUE(a.hasParameter("Open"));
  EXPECT_TRUE(w.log().contains(engine::LogLevel::warning, "'Locked' is of another type"));
  // One warning is for Locked and one for Nope, although Nope was used three times by setter and
  // getter.
  EXPECT_EQ(w.log().count(engine::LogLevel::warning), 2);
}

TEST_F(AnimatorTest, WithoutAControllerNothingHappens) {
  auto& a = w.add<Animator>("empty");
  // Without a controller, calls and frames must pass without a crash, and the queries answer 0.
  a.play("Open");
  a.setTrigger("Open");
  w.step(3);
  EXPECT_EQ(a.layerCount(), 0);
  EXPECT_EQ(a.currentStateInfo().shortNameHash, 0);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::warning, "no controller"));
}

}  // namespace
