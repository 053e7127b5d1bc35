// A timeline's audio track driving the real audio source: only reflection connects the two.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/cutscene_player.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "tests/support/headless_world.h"

namespace {

using engine::AudioSource;
using engine::CutscenePlayer;

constexpr const char* generatedPath = "audio/integration/radio.wav";
constexpr const char* placeholderPath = "audio/sfx/door_open.wav";  // 0.8 s from its recipe

std::shared_ptr<engine::AudioClip> silence(float seconds) {
  const std::vector<float> samples(static_cast<std::size_t>(seconds * 1000), 0.0f);
  std::string error;
  auto clip = engine::AudioClip::fromFloats("radio", 1, 1000, samples, error);
  EXPECT_TRUE(clip) << error;
  return clip;
}

class CutsceneAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Assets::add(engine::AudioClip::assetKind(), generatedPath, silence(2));
    std::string error;
    auto timeline = engine::Timeline::parse(R"({"duration": 4, "tracks": [
        {"name": "Radio", "type": "audio", "clips": [
          {"start": 0.5, "end": 1.5, "clip": "audio/integration/radio.wav"},
          {"start": 2, "end": 3.5, "clip": "audio/sfx/door_open.wav"}]}]})",
                                            "radio.json", error);
    ASSERT_TRUE(timeline) << error;
    auto& radio = w.create("Radio");
    source = &radio.addComponent<AudioSource>();
    source->playOnAwake = false;
    player = &w.add<CutscenePlayer>("Director");
    player->playOnAwake = false;
    player->timeline = timeline;
    player->setBinding("Radio", &radio);
  }

  // Frames of 1/8 s keep every clip edge on a frame edge.
  casa::test::HeadlessWorld w{0.125};
  AudioSource* source = nullptr;
  CutscenePlayer* player = nullptr;
};

TEST_F(CutsceneAudioTest, ClipsPlayFromTheirStartAndStopAtTheirEnd) {
  player->play();
  const struct {
    double at;  // cut-scene time
    bool playing;
    const char* clip;  // the source's clip then, null for none yet
    float sourceTime;  // seconds into it while playing
  } checks[] = {
      {0.375, false, nullptr, 0},           {0.75, true, generatedPath, 0.25f},
      {1.375, true, generatedPath, 0.875f},  // the clip would run on for 0.5 s more
      {1.75, false, generatedPath, 0},      {2.5, true, placeholderPath, 0.5f},
      {3.0, false, placeholderPath, 0},  // a clip shorter than its span ends by itself
      {3.75, false, placeholderPath, 0},
  };
  for (const auto& c : checks) {
    SCOPED_TRACE(c.at);
    w.stepSeconds(c.at - player->time());
    ASSERT_DOUBLE_EQ(player->time(), c.at);
    EXPECT_EQ(source->isPlaying(), c.playing);
    if (!c.clip) {
      EXPECT_FALSE(source->clip);
      continue;
    }
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip->path, c.clip);
    if (c.playing) {
      EXPECT_NEAR(source->time(), c.sourceTime, 1e-3f);
    }
  }
  EXPECT_NEAR(source->clip->length(), 0.8f, 1e-3f);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(CutsceneAudioTest, StoppingOrJumpingOutOfAClipSilencesTheSource) {
  const struct {
    const char* name;
    void (*leave)(CutscenePlayer&);
  } ways[] = {
      {"stop", [](CutscenePlayer& p) { p.stop(); }},
      {"jump past its end", [](CutscenePlayer& p) { p.setTime(1.75); }},
      {"jump before its start", [](CutscenePlayer& p) { p.setTime(0.25); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    player->stop();
    player->play();
    w.stepSeconds(1);
    ASSERT_TRUE(source->isPlaying());
    way.leave(*player);
    EXPECT_FALSE(source->isPlaying());
    w.step();
    EXPECT_FALSE(source->isPlaying());
  }
  // A jump into a clip starts nothing: only passing its start does.
  player->setTime(1);
  w.step();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

}  // namespace
