/*
 * Checks how an audio source keeps time, starts and stops, and works out its gain and direction,
 * using generated tones and a world stepped by hand. Playback position is compared with the number
 * of steps taken, while gain and direction are read from the source's output parameters after a
 * step has refreshed them. The later tests add listeners, whose pose decides what is heard, and
 * drive the source by name through the type registry.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/reflection.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/support/headless_world.h"

namespace {

using casa::test::toneClip;
using engine::AudioSource;
using engine::Vector3;

// 50 ms frames: one second of sound is exactly twenty frames.
class AudioSourceTest : public ::testing::Test {
 protected:
  // The object is switched off while the component is added, so clip and playOnAwake are in place
  // before activation sets the source up. Added to an active object, the source would wake without
  // them.
  AudioSource& source(std::shared_ptr<engine::AudioClip> clip, bool playOnAwake = false) {
    auto& go = w.create("speaker");
    go.setActive(false);
    auto& s = go.addComponent<AudioSource>();
    s.clip = std::move(clip);
    s.playOnAwake = playOnAwake;
    go.setActive(true);
    return s;
  }
  casa::test::HeadlessWorld w{0.05};
};

TEST_F(AudioSourceTest, StopsWhenTheClipHasPlayedInUnscaledTime) {
  // The same frame count must hold at each scale, even 0, where game time stands still: 19 frames
  // give 0.95 s and the twentieth ends the clip and rewinds the time to 0.
  for (double scale : {1.0, 0.25, 0.0}) {
    SCOPED_TRACE(scale);
    w.world().time().timeScale = scale;
    auto& s = source(toneClip(1.0f));
    s.play();
    EXPECT_TRUE(s.isPlaying());
    w.step(19);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.95f, 1e-4f);
    w.step();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.0f);
  }
}

TEST_F(AudioSourceTest, LoopingSourceStaysPlayingAndWraps) {
  auto& s = source(toneClip(1.0f));
  s.loop = true;
  s.play();
  // 50 frames are 2.5 s, which is two full passes of the one-second clip and 0.5 s of the third.
  w.step(50);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeStopRewindsAndSetTimeSeeks) {
  auto& s = source(toneClip(1.0f));
  s.play();
  w.step(4);
  s.pause();
  EXPECT_FALSE(s.isPlaying());
  // Ten paused frames add nothing, so the time stays at the 0.2 s reached by the four frames
  // before.
  w.step(10);
  EXPECT_NEAR(s.time(), 0.2f, 1e-4f);
  s.unPause();
  w.step(2);
  EXPECT_NEAR(s.time(), 0.3f, 1e-4f);
  s.setTime(0.9f);
  w.step();
  EXPECT_NEAR(s.time(), 0.95f, 1e-4f);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.time(), 0.0f);

  // A time set while stopped is where the next play starts.
  s.setTime(0.5f);
  s.play();
  // From 0.5 s only ten frames remain of the one-second clip, so it plays through nine and ends on
  // the tenth.
  w.step(9);
  EXPECT_TRUE(s.isPlaying());
  w.step();
  EXPECT_FALSE(s.isPlaying());

  EXPECT_EQ(w.log().warningsAndErrors(), 0);
  // Past the end of a one-second clip: the time is held to the clip's length and one warning is
  // logged.
  s.setTime(7);
  EXPECT_EQ(w.log().count(engine::LogLevel::warning), 1);
  EXPECT_FLOAT_EQ(s.time(), 1.0f);
}

TEST_F(AudioSourceTest, PlayOnAwakeFollowsEnableAndDisableStops) {
  auto& s = source(toneClip(1.0f), true);
  EXPECT_TRUE(s.isPlaying());
  s.setEnabled(false);
  EXPECT_FALSE(s.isPlaying());
  // Enabling again counts as a new start for playOnAwake, so no call to play() is needed.
  s.setEnabled(true);
  EXPECT_TRUE(s.isPlaying());
  s.gameObject().setActive(false);
  EXPECT_FALSE(s.isPlaying());
  s.play();  // a switched-off source cannot play: a warning, no sound
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(w.log().count(engine::LogLevel::warning), 1);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndEndWithStop) {
  // No clip at all: one-shots do not depend on the source's own clip, yet isPlaying() reports
  // them.
  auto& s = source(nullptr);
  s.playOneShot(toneClip(0.2f), 0.5f);
  s.playOneShot(toneClip(0.4f));
  EXPECT_TRUE(s.isPlaying());
  // The 0.2 s sound is over after these four frames, and the 0.4 s one keeps the source playing
  // until the eighth.
  w.step(4);
  EXPECT_TRUE(s.isPlaying());
  w.step(4);
  EXPECT_FALSE(s.isPlaying());

  s.playOneShot(toneClip(1.0f));
  s.stop();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, ClipAtPointIsATemporaryPositionedSourceRemovedWhenDone) {
  AudioSource* s = AudioSource::playClipAtPoint(w.world(), toneClip(0.2f), {3, 0, 0}, 0.7f);
  ASSERT_NE(s, nullptr);
  // A Ref turns empty when its object is destroyed, so it can be tested after the source removes
  // itself, where the raw pointer s would dangle.
  engine::Ref<engine::GameObject> go(s->gameObject());
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->spatialBlend, 1.0f);
  EXPECT_EQ(go->transform().position(), Vector3(3, 0, 0));
  // The clip lasts four frames: the object is still there after three and gone by the fifth.
  w.step(3);
  EXPECT_TRUE(go);
  w.step(2);
  EXPECT_FALSE(go);
  // The search includes inactive objects, so a source merely switched off and left behind would be
  // found.
  w.step();
  EXPECT_EQ(w.world().findObjectOfType<AudioSource>(true), nullptr);
}

TEST_F(AudioSourceTest, ReflectedFieldsAndOperationsDriveTheSource) {
  const engine::TypeInfo* type = engine::TypeRegistry::find("AudioSource");
  ASSERT_NE(type, nullptr);
  auto& s = source(toneClip(1.0f));
  s.play();
  w.step(4);
  // As a cut-scene track does: assign another clip, then call "Play".
  auto shorter = toneClip(0.5f);
  const engine::FieldInfo* clipField = type->findField("clip");
  ASSERT_NE(clipField, nullptr);
  // Writes the field through its address, as reflection does, so no setter of the source runs; a
  // step passes before the effect is checked.
  ASSERT_TRUE(clipField->type->setAsset(clipField->address(&s), shorter));
  w.step();
  EXPECT_FALSE(s.isPlaying());  // assigning a clip stops the one playing
  ASSERT_TRUE(type->invoke(s, "Play"));
  EXPECT_TRUE(s.isPlaying());
  w.step(10);
  EXPECT_FALSE(s.isPlaying());

  // The rows build on each other, with one frame after every call: Play reaches 0.05 s, Pause
  // holds it, UnPause goes on to 0.1 s and Stop rewinds to 0.
  const struct {
    const char* operation;
    bool playing;
    float time;
  } steps[] = {{"Play", true, 0.05f},
               {"Pause", false, 0.05f},
               {"UnPause", true, 0.1f},
               {"Stop", false, 0.0f}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.operation);
    ASSERT_TRUE(type->invoke(s, step.operation));
    w.step();
    EXPECT_EQ(s.isPlaying(), step.playing);
    EXPECT_NEAR(s.time(), step.time, 1e-4f);
  }
}

TEST_F(AudioSourceTest, DistanceRollOffAndBlendShapeTheGain) {
  w.add<engine::AudioListener>("ears");
  // Logarithmic gain is minDistance over the distance, with the distance held between the two
  // limits: 2/8 = 0.25, and at 1000 with a limit of 10 it stays 1/10. Linear falls evenly to zero:
  // (11 - 6) / (11 - 1) = 0.5. Blend mixes full gain with that result: at 0.5 and distance 4, 0.5
  // * 1 + 0.5 * 0.25 = 0.625.
  const struct {
    engine::AudioRolloffMode mode;
    float minDistance, maxDistance, blend, distance, gain;
  } cases[] = {
      {engine::AudioRolloffMode::logarithmic, 1, 500, 1, 0.5f, 1.0f},
      {engine::AudioRolloffMode::logarithmic, 1, 500, 1, 4, 0.25f},
      {engine::AudioRolloffMode::logarithmic, 2, 500, 1, 8, 0.25f},
      {engine::AudioRolloffMode::logarithmic, 1, 10, 1, 1000, 0.1f},
      {engine::AudioRolloffMode::linear, 1, 11, 1, 6, 0.5f},
      {engine::AudioRolloffMode::linear, 1, 11, 1, 40, 0.0f},
      {engine::AudioRolloffMode::logarithmic, 1, 500, 0.5f, 4, 0.625f},
      {engine::AudioRolloffMode::logarithmic, 1, 500, 0, 100, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    auto& s = source(toneClip(1.0f));
    s.loop = true;
    s.volume = 0.8f;
    s.rolloffMode = c.mode;
    s.minDistance = c.minDistance;
    s.maxDistance = c.maxDistance;
    s.spatialBlend = c.blend;
    s.transform().setPosition({0, 0, c.distance});
    s.play();
    w.step();
    // Volume multiplies the distance gain, so the 0.625 row comes out as 0.5.
    EXPECT_NEAR(s.outputParams().gain, 0.8f * c.gain, 1e-4f);
    s.mute = true;
    w.step();
    EXPECT_EQ(s.outputParams().gain, 0.0f);
    s.stop();
  }
}

TEST_F(AudioSourceTest, MostRecentlyEnabledListenerHearsAndTheLastPoseIsKept) {
  auto& s = source(toneClip(1.0f));
  s.loop = true;
  s.spatialBlend = 1;
  s.transform().setPosition({-2, 0, 0});
  s.play();
  auto& front = w.add<engine::AudioListener>("front");
  auto& back = w.add<engine::AudioListener>("back");
  back.transform().setEulerAngles({0, 180, 0});
  // Steps first, because the direction is refreshed by a frame and not by the change to the
  // listener. Negative x is the listener's left.
  auto heardX = [&] {
    w.step();
    return s.outputParams().direction.x;
  };
  EXPECT_NEAR(heardX(), 1.0f, 1e-4f);  // turned around, the sound is on the right
  back.setEnabled(false);
  EXPECT_NEAR(heardX(), -1.0f, 1e-4f);
  back.setEnabled(true);
  EXPECT_NEAR(heardX(), 1.0f, 1e-4f);
  back.gameObject().setActive(false);
  EXPECT_NEAR(heardX(), -1.0f, 1e-4f);
  front.setEnabled(false);
  EXPECT_EQ(engine::AudioSystem::of(w.world()).activeListener(), nullptr);
  // Turning the disabled listener shows that the pose is a kept copy: were it still read from this
  // object, x would flip to 1.
  front.transform().setEulerAngles({0, 180, 0});
  EXPECT_NEAR(heardX(), -1.0f, 1e-4f);  // no listener: the last pose heard stays
}

}  // namespace
