// Animation events reaching real components of other modules through their reflected operations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/cutscene_player.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "tests/support/headless_world.h"

namespace {

template <class A>
std::shared_ptr<A> parse(const char* json) {
  std::string error;
  auto asset = A::parse(json, "integration.json", error);
  EXPECT_TRUE(asset) << error;
  return asset;
}

TEST(AnimationEventTest, EventsCallTheOperationOnEveryComponentThatHasIt) {
  casa::test::HeadlessWorld w{0.125};
  auto& speaker = w.create("Speaker");
  speaker.addComponent<engine::Animator>().controller =
      parse<engine::AnimatorController>(R"({"layers": [{"name": "Base Layer", "states": [
        {"name": "Loop", "length": 1, "loop": true, "events": [
          {"time": 0.25, "operation": "Play"},
          {"time": 0.5, "operation": "SetTime", "argument": 2},
          {"time": 0.625, "operation": "SetTime", "argument": 2.5}]}]}]})");
  auto& source = speaker.addComponent<engine::AudioSource>();
  source.playOnAwake = false;
  std::string error;
  source.clip = engine::AudioClip::fromFloats("hum", 1, 1000, std::vector<float>(3000, 0), error);
  auto& player = speaker.addComponent<engine::CutscenePlayer>();
  player.playOnAwake = false;
  player.timeline = parse<engine::Timeline>(R"({"duration": 10})");

  // One "Play" starts both the source and the cut-scene; "SetTime" takes ints and floats.
  const struct {
    double at;
    double cutsceneTime;
    float sourceTime;
  } checks[] = {
      {0.125, 0, 0},          // nothing yet
      {0.375, 0, 0.125},      // Play fired over [0.25, 0.375)
      {0.625, 2, 0.375},      // an int argument
      {0.75, 2.5, 0.5},       // a float one
      {1.375, 3.125, 0.125},  // the looping state plays again: Play restarts the source
  };
  for (const auto& c : checks) {
    SCOPED_TRACE(c.at);
    w.stepSeconds(c.at - w.gameTime());
    const bool started = c.sourceTime > 0;
    EXPECT_EQ(source.isPlaying(), started);
    EXPECT_EQ(player.isPlaying(), started);
    // The cut-scene may or may not advance in the frame an event started or moved it.
    EXPECT_GE(player.time(), c.cutsceneTime);
    EXPECT_LE(player.time(), c.cutsceneTime + w.frameTime());
    EXPECT_NEAR(source.time(), c.sourceTime, 1e-3f);
  }
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

}  // namespace
