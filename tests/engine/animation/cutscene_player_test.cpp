/*
 * Plays small inline timelines through a CutscenePlayer in a headless world and checks what the
 * tracks do to bound objects. The shape is mostly the same: parse JSON, bind a track name to an
 * object, play, step the world by a known time, then compare state. Event results are read from
 * the Recorder's shared journal, which the fixture empties before a test starts. The world ticks
 * in quarter seconds, so step(4) is one second and the expected values depend on where those ticks
 * fall.
 */
#include "engine/animation/cutscene_player.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "tests/engine/animation/recorder.h"
#include "tests/support/headless_world.h"

namespace {

using casa::test::Recorder;
using engine::CutscenePlayer;
using engine::CutsceneState;
using engine::Timeline;
using engine::TimelineWrap;

// engine/audio is not linked into this program; this component has the reflected shape the
// audio track relies on (type "AudioSource", asset field "clip", operations Play and Stop).
class SoundClip : public engine::Asset {
 public:
  static const char* assetKind() { return "AudioClip"; }
};

class AudioSourceShape : public engine::Behaviour {
  CASA_TYPE(AudioSourceShape, engine::Behaviour)
 public:
  std::shared_ptr<SoundClip> clip;
  // Call counters, so a test can tell one Play from two and see exactly when Stop arrived.
  int plays = 0;
  int stops = 0;
  void play() { ++plays; }
  void stop() { ++stops; }
};
CASA_REFLECT(AudioSourceShape, "AudioSource") {
  t.field("clip", &AudioSourceShape::clip);
  t.op("Play", &AudioSourceShape::play);
  t.op("Stop", &AudioSourceShape::stop);
}

// Uses EXPECT rather than ASSERT because a function that returns a value cannot use the fatal
// form. On bad JSON the failure is recorded with the parser's message and the null pointer is
// still returned.
std::shared_ptr<Timeline> parse(const char* json) {
  std::string error;
  auto t = Timeline::parse(json, "inline.json", error);
  EXPECT_TRUE(t) << error;
  return t;
}

class CutscenePlayerTest : public ::testing::Test {
 protected:
  // The journal is static and outlives a test, so lines from an earlier test would otherwise show
  // up in this one.
  void SetUp() override { Recorder::journal().clear(); }

  // Leaves the player stopped or started as its own defaults decide; tests bind their tracks first
  // and then call play() themselves.
  CutscenePlayer& makePlayer(const char* json) {
    auto& player = w.create("director").addComponent<CutscenePlayer>();
    player.timeline = parse(json);
    return player;
  }

  // Built afresh for each test. A quarter second has an exact binary form, so summed steps land on
  // 0.5 or 1.25 without rounding drift.
  casa::test::HeadlessWorld w{0.25};
};

// The events are written out of time order (2, 1.1, 1) on purpose: they must fire by time, not by
// their place in the file.
TEST_F(CutscenePlayerTest, EventsFireInOrderAsPlaybackPassesThem) {
  auto& p = makePlayer(R"({"duration": 3, "tracks": [
      {"name": "Signals", "type": "event", "events": [
        {"time": 2, "operation": "Note", "argument": "second"},
        {"time": 1.1, "operation": "Count", "argument": 11},
        {"time": 1, "operation": "Note", "argument": "first"}]},
      {"name": "Unbound", "type": "event", "events": [{"time": 0.5, "operation": "Ping"}]}]})");
  p.gameObject().addComponent<Recorder>().label = "self";
  auto& target = w.create("target");
  target.addComponent<Recorder>().label = "t";
  p.setBinding("Signals", &target);
  p.play();
  // Four steps bring the time to exactly 1.0. The event at 1 has not fired yet, because an event
  // on the current time waits for the step that moves past it.
  w.step(4);
  EXPECT_EQ(Recorder::journal(), std::vector<std::string>{"self:Ping"})
      << "an unbound event track calls the player's own object";
  // This step runs from 1.0 to 1.25 and so covers both the event at 1 and the one at 1.1, which
  // must arrive in that order.
  w.step();
  EXPECT_EQ(Recorder::journal(),
            (std::vector<std::string>{"self:Ping", "t:Note(first)", "t:Count(11)"}));
  w.step(4);
  EXPECT_EQ(Recorder::journal().back(), "t:Note(second)");
  EXPECT_EQ(Recorder::journal().size(), 4u);
}

// Events sit on both sides of the jump target, so the journal shows which were skipped and which
// still fire.
TEST_F(CutscenePlayerTest, SetTimeJumpsWithoutFiringAndContinuesFromThere) {
  auto& p = makePlayer(R"({"duration": 70, "tracks": [{"name": "S", "type": "event", "events": [
      {"time": 5, "operation": "Count", "argument": 5},
      {"time": 30, "operation": "Count", "argument": 30},
      {"time": 61.5, "operation": "Count", "argument": 61},
      {"time": 62.5, "operation": "Count", "argument": 62},
      {"time": 69, "operation": "Count", "argument": 69}]}]})");
  p.gameObject().addComponent<Recorder>();
  p.play();
  w.stepSeconds(10);
  EXPECT_DOUBLE_EQ(p.time(), 10.0);
  // The jump from 10 to 62 passes the events at 30 and 61.5. Neither may appear later; the next
  // second, 62 to 63, fires only the one at 62.5.
  p.setTime(62);
  EXPECT_DOUBLE_EQ(p.time(), 62.0);
  w.stepSeconds(1);
  EXPECT_DOUBLE_EQ(p.time(), 63.0);
  EXPECT_EQ(Recorder::journal(), (std::vector<std::string>{"r:Count(5)", "r:Count(62)"}));
  // 63 plus 8 runs past the end at 70, so the event at 69 fires first, then the player stops and
  // its time returns to 0.
  w.stepSeconds(8);
  EXPECT_EQ(Recorder::journal().back(), "r:Count(69)");
  EXPECT_EQ(p.state(), CutsceneState::stopped) << "a `none` cut-scene stops at its end";
  EXPECT_DOUBLE_EQ(p.time(), 0.0);
}

TEST_F(CutscenePlayerTest, ActivationTrackSwitchesItsObjectAndEndsPerWrapMode) {
  // The JSON says "none", so asAuthored must behave as none: stopped, time 0, and the lamp given
  // back its active state from before play. The other two rows override the file.
  const struct {
    TimelineWrap wrap;
    CutsceneState state;
    bool lampActive;
    double time;
  } rows[] = {{TimelineWrap::asAuthored, CutsceneState::stopped, true, 0.0},
              {TimelineWrap::hold, CutsceneState::playing, false, 4.0},
              {TimelineWrap::loop, CutsceneState::playing, false, 0.25}};
  for (const auto& r : rows) {
    casa::test::HeadlessWorld world{0.25};
    auto& lamp = world.create("lamp");
    auto& p = world.add<CutscenePlayer>("director");
    p.timeline = parse(R"({"duration": 4, "wrapMode": "none", "tracks": [
        {"name": "Lamp", "type": "activation",
         "clips": [{"start": 1, "end": 2}, {"start": 3, "end": 3.5}]}]})");
    p.wrapMode = r.wrap;
    p.setBinding("Lamp", &lamp);
    p.play();
    EXPECT_FALSE(lamp.activeSelf()) << "evaluated at once";
    world.stepSeconds(1.25);
    EXPECT_TRUE(lamp.activeSelf());
    world.stepSeconds(1);
    EXPECT_FALSE(lamp.activeSelf());
    p.setTime(1.5);
    EXPECT_TRUE(lamp.activeSelf()) << "a jump is evaluated at the new time";
    // From 3 the 1.25 seconds reach 4.25, a quarter past the end. Hold stays clamped at 4.0, loop
    // wraps to 0.25, and none stops. The lamp is off at both 4.0 and 0.25 since no clip covers
    // them.
    p.setTime(3);
    world.stepSeconds(1.25);
    EXPECT_EQ(p.state(), r.state);
    EXPECT_EQ(lamp.activeSelf(), r.lampActive);
    EXPECT_DOUBLE_EQ(p.time(), r.time);
  }
}

TEST_F(CutscenePlayerTest, AnimationTrackPlaysStatesOnTheBoundAnimator) {
  auto& enemy = w.create("enemy");
  auto& animator = enemy.addComponent<engine::Animator>();
  std::string error;
  animator.controller = engine::AnimatorController::parse(
      R"({"layers": [{"states": [{"name": "Idle", "loop": true}, {"name": "Lunge", "loop": true}]}]})",
      "inline.json", error);
  auto& p = makePlayer(R"({"duration": 3, "tracks": [{"name": "Enemy", "type": "animation",
      "clips": [{"start": 0.5, "state": "Lunge"},
                {"start": 1.5, "state": "Idle", "crossFade": 0.5}]}]})");
  p.setBinding("Enemy", &enemy);
  p.play();
  // The time is now exactly 0.5, where the Lunge clip starts. As with events, the start takes
  // effect on the next step, so the animator is still in Idle.
  w.step(2);
  EXPECT_TRUE(animator.currentStateInfo().isName("Idle"));
  w.step();
  EXPECT_TRUE(animator.currentStateInfo().isName("Lunge"));
  // Moves from 0.75 to 1.75. The cross-fade begins at 1.5 and lasts 0.5 seconds, so it must still
  // be under way here; stepping much further would find it finished.
  w.step(4);
  ASSERT_TRUE(animator.isInTransition());
  EXPECT_TRUE(animator.nextStateInfo().isName("Idle"));
}

TEST_F(CutscenePlayerTest, AudioTrackDrivesTheSourceThroughReflection) {
  auto clip = std::make_shared<SoundClip>();
  // Registered under the same kind and path that the track asks for, so no sound file is needed.
  engine::Assets::add("AudioClip", "audio/cutscene_test.wav", clip);
  auto& radio = w.create("radio");
  auto& source = radio.addComponent<AudioSourceShape>();
  auto& p = makePlayer(R"({"duration": 5, "tracks": [{"name": "Radio", "type": "audio", "clips": [
      {"start": 1, "end": 2, "clip": "audio/cutscene_test.wav"},
      {"start": 3, "clip": "audio/not_loaded.wav"}]}]})");
  p.setBinding("Radio", &radio);
  p.play();
  w.stepSeconds(1.25);
  EXPECT_EQ(source.clip, clip);
  EXPECT_EQ(source.plays, 1);
  w.stepSeconds(1);
  EXPECT_EQ(source.stops, 1) << "stopped at the clip's end";
  // At 3.25 the second clip has begun, but its asset does not exist. Play must not be called for
  // it, and the log has to name the path.
  w.stepSeconds(1);
  EXPECT_EQ(source.plays, 1);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::warning, "audio/not_loaded.wav"));

  // Going back before the first clip and running into it again must start the sound a second time.
  p.setTime(0.5);
  w.stepSeconds(1);
  EXPECT_EQ(source.plays, 2);
  p.setTime(4);
  EXPECT_EQ(source.stops, 2) << "jumping out of a clip stops its sound";
}

TEST_F(CutscenePlayerTest, PlayOnAwakePauseResumeAndStop) {
  auto& go = w.create("director");
  // The object is kept inactive so the timeline and the stopped listener are in place before
  // activation starts playback.
  go.setActive(false);
  auto& p = go.addComponent<CutscenePlayer>();
  go.addComponent<Recorder>();
  p.timeline = parse(R"({"duration": 2, "tracks": [{"name": "S", "type": "event",
      "events": [{"time": 1, "operation": "Ping"}]}]})");
  int stoppedCalls = 0;
  p.stopped.add([&](CutscenePlayer&) { ++stoppedCalls; });
  go.setActive(true);
  EXPECT_EQ(p.state(), CutsceneState::playing);
  w.step(2);
  // Paused at 0.5, the four steps that follow must not move the time. Resuming adds three quarters
  // of a second, giving 1.25 and passing the event at 1 once.
  p.pause();
  w.step(4);
  EXPECT_DOUBLE_EQ(p.time(), 0.5);
  p.play();  // resumes
  w.step(3);
  EXPECT_DOUBLE_EQ(p.time(), 1.25);
  EXPECT_EQ(Recorder::journal().size(), 1u);
  p.stop();
  EXPECT_EQ(p.state(), CutsceneState::stopped);
  EXPECT_DOUBLE_EQ(p.time(), 0.0);
  EXPECT_EQ(stoppedCalls, 1);
  w.step(8);
  EXPECT_EQ(Recorder::journal().size(), 1u) << "a stopped cut-scene does not advance";
}

}  // namespace
