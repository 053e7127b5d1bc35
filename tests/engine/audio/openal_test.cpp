/*
 * Renders sound through an OpenAL loopback device and measures the energy of the mix, so loudness
 * per ear and playback time can be checked as numbers. A world step of 0.05 s at 48000 Hz renders
 * 2400 frames, the unit the frame counts rest on. The fixture gives the backend to the world's
 * audio system and keeps a plain pointer for measuring. The last test does without the fixture and
 * asks for a device that does not exist.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/openal_backend.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/support/headless_world.h"

namespace {

using engine::AudioSource;
using engine::OpenAlBackend;

class OpenAlLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto backend = OpenAlBackend::openLoopback(48000, error);
    ASSERT_TRUE(backend) << error;
    // Taken before the move, because the audio system owns the backend from then on; the pointer
    // is good only while that system keeps it.
    device = backend.get();
    engine::AudioSystem::of(w.world()).useBackend(std::move(backend));
  }

  AudioSource& tone(const engine::Vector3& position, float blend, float seconds, bool loop) {
    auto& s = w.add<AudioSource>("speaker");
    s.clip = casa::test::toneClip(seconds, 48000, 440);
    s.loop = loop;
    s.spatialBlend = blend;
    s.transform().setPosition(position);
    s.play();
    return s;
  }

  casa::test::HeadlessWorld w{0.05};
  OpenAlBackend* device = nullptr;
};

TEST_F(OpenAlLoopbackTest, PositionedSourcesRenderOnTheirSideOfTheListener) {
  auto& ears = w.add<engine::AudioListener>("ears");
  const struct {
    const char* label;
    float listenerYaw;
    engine::Vector3 position;
    float blend;
    int side;  // -1 left louder, 1 right louder, 0 balanced
  } cases[] = {
      {"left", 0, {-3, 0, 0}, 1, -1},
      {"right", 0, {3, 0, 0}, 1, 1},
      {"left of a listener turned round", 180, {-3, 0, 0}, 1, 1},
      {"ahead", 0, {0, 0, 5}, 1, 0},
      {"flat, placed left", 0, {-3, 0, 0}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ears.transform().setEulerAngles({0, c.listenerYaw, 0});
    auto& s = tone(c.position, c.blend, 1.0f, true);
    w.step();  // the new pose and position reach the device
    device->resetEnergy();
    w.step(4);
    const auto e = device->renderedEnergy();
    EXPECT_EQ(e.frames, 4u * 2400u);
    // Silence would make the balanced case divide zero by zero, so some sound is required first.
    ASSERT_GT(e.left + e.right, 1.0);
    if (c.side < 0) {
      EXPECT_GT(e.left, 4 * e.right);
    } else if (c.side > 0) {
      EXPECT_GT(e.right, 4 * e.left);
    } else {
      EXPECT_NEAR(e.left / e.right, 1.0, 0.01);
    }
    // The speaker loops, so it must be gone before the next case or it would add to that case's
    // energy.
    w.world().destroy(s.gameObject());
    w.step();
  }
}

TEST_F(OpenAlLoopbackTest, PlaybackStateFollowsTheRenderedTime) {
  auto& s = tone({0, 0, 0}, 0, 0.25f, false);
  // Three steps reach 0.15 s of the 0.25 s clip; six reach 0.30 s, past its end.
  w.step(3);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.15f, 0.01f);
  w.step(3);
  EXPECT_FALSE(s.isPlaying());
  device->resetEnergy();
  w.step(2);
  EXPECT_EQ(device->renderedEnergy().left, 0.0);  // nothing left to hear
}

TEST(AudioDevice, WithNoDeviceTheGameRunsSilentlyAndSaysSoOnce) {
  casa::test::HeadlessWorld w{0.05};
  auto& system = engine::AudioSystem::of(w.world());
  EXPECT_FALSE(system.useDevice("casa test: no such device"));
  EXPECT_FALSE(system.useDevice("casa test: no such device"));
  EXPECT_EQ(system.backend().name(), "silent");
  EXPECT_EQ(w.log().count(engine::LogLevel::info), 1);
  EXPECT_EQ(w.log().warningsAndErrors(), 0);

  auto& s = w.add<AudioSource>("speaker");
  s.clip = casa::test::toneClip(0.5f);
  s.play();
  // 0.5 s is ten frames of 0.05 s: still playing after nine, over after the tenth.
  w.step(9);
  EXPECT_TRUE(s.isPlaying());
  w.step();
  EXPECT_FALSE(s.isPlaying());
}

}  // namespace
