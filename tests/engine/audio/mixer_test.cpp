/*
 * Checks the mixer asset: how decibel parameters turn into gain on playing sources, how groups are
 * addressed by path, when changed values are reset, and which mixer files are refused. The fixture
 * loads the game's main mixer through the asset loader, and tests route looping sources to its
 * groups, set parameters and step the world to see the resulting gain. Because loaded assets are
 * shared, the fixture puts the authored values back before and after a test.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/assets.h"
#include "tests/engine/audio/audio_test_support.h"
#include "tests/support/headless_world.h"

namespace {

using casa::test::contains;
using engine::AudioMixer;
using engine::AudioMixerGroup;
using engine::AudioSource;

constexpr const char* mainMixer = "audio/mixers/main.mixer.json";

// A group's asset path is the mixer's path, a '#' and the group name. A failed load is recorded
// and null is returned.
std::shared_ptr<AudioMixerGroup> group(const std::string& name) {
  std::string error;
  auto g = engine::Assets::load<AudioMixerGroup>(std::string(mainMixer) + "#" + name, error);
  EXPECT_TRUE(g) << error;
  return g;
}

class AudioMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    mixer = engine::Assets::load<AudioMixer>(mainMixer, error);
    ASSERT_TRUE(mixer) << error;
    // Another test may have left values set on this same mixer object.
    mixer->resetToAuthored();
  }
  void TearDown() override { mixer->resetToAuthored(); }

  // A null group sends the source past the mixer. The one-second clip loops so that it is still
  // playing after any number of steps.
  AudioSource& playing(std::shared_ptr<AudioMixerGroup> output) {
    auto& s = w.add<AudioSource>("speaker");
    s.clip = casa::test::toneClip(1.0f);
    s.loop = true;
    s.outputAudioMixerGroup = std::move(output);
    s.play();
    return s;
  }

  casa::test::HeadlessWorld w{0.05};
  std::shared_ptr<AudioMixer> mixer;
};

TEST_F(AudioMixerTest, DecibelParametersScaleTheGainOfSourcesThroughTheirGroups) {
  auto& enemy = playing(group("Enemy"));
  auto& music = playing(group("Music"));
  auto& direct = playing(nullptr);
  // The rows build on each other, so their order matters. Gain is 10^(dB/20) multiplied up the
  // group tree: -20 dB gives 0.1, then -6.0206 dB on the master halves it to 0.05 and brings music
  // to 0.5. Music stays at 0.5 in the later rows because the master setting remains.
  const struct {
    const char* parameter;
    float decibels;
    float enemyGain, musicGain;
  } steps[] = {
      {"EffectsVolume", -20, 0.1f, 1.0f},       // a parent group scales its children
      {"MasterVolume", -6.0206f, 0.05f, 0.5f},  // and the root scales everything routed
      {"EffectsVolume", -80, 0.0f, 0.5f},       // -80 dB is silence
      {"EffectsVolume", 0, 0.5f, 0.5f},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.parameter);
    ASSERT_TRUE(mixer->setFloat(step.parameter, step.decibels));
    // Sources are measured after a step, once the new setting has been applied.
    w.step();
    EXPECT_NEAR(enemy.outputParams().gain, step.enemyGain, 1e-4f);
    EXPECT_NEAR(music.outputParams().gain, step.musicGain, 1e-4f);
    EXPECT_EQ(direct.outputParams().gain, 1.0f);  // no group: no mixer
    float read = 0;
    ASSERT_TRUE(mixer->getFloat(step.parameter, read));
    EXPECT_FLOAT_EQ(read, step.decibels);
  }
  float read = 0;
  // A value above the limit is accepted and clamped, not refused, so the call succeeds and reads
  // back maxDecibels.
  EXPECT_TRUE(mixer->setFloat("MusicVolume", 45));
  EXPECT_TRUE(mixer->getFloat("MusicVolume", read));
  EXPECT_EQ(read, AudioMixer::maxDecibels);
  // Clearing drops the value set at run time and returns to the authored one, which is 0 dB here.
  EXPECT_TRUE(mixer->clearFloat("MusicVolume"));
  EXPECT_TRUE(mixer->getFloat("MusicVolume", read));
  EXPECT_EQ(read, 0.0f);

  // Shows the log is still empty, so the count below comes only from the refused calls. Three
  // calls fail, but just two warnings are expected.
  EXPECT_EQ(w.log().warningsAndErrors(), 0);
  EXPECT_FALSE(mixer->setFloat("Nope", -3));
  EXPECT_FALSE(mixer->setFloat("MusicVolume", std::nanf("")));
  EXPECT_FALSE(mixer->getFloat("Nope", read));
  EXPECT_EQ(w.log().count(engine::LogLevel::warning), 2);
}

TEST_F(AudioMixerTest, GroupsLoadByPathAsTheMixersOwn) {
  auto music = group("Music");
  // Must be the same object, not an equal copy; otherwise a parameter set on the mixer would not
  // reach sources holding the loaded group.
  EXPECT_EQ(music, mixer->findGroup("Music"));
  EXPECT_EQ(&music->audioMixer(), mixer.get());
  EXPECT_EQ(music->path, std::string(mainMixer) + "#Music");
  // Covers a group the mixer lacks, a path without the '#' part, and a mixer file that does not
  // exist.
  const struct {
    std::string path;
    const char* problem;
  } bad[] = {
      {std::string(mainMixer) + "#Nope", "no group 'Nope'"},
      {mainMixer, "<mixer path>#<group name>"},
      {"audio/mixers/absent.mixer.json#Music", "absent.mixer.json"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_FALSE(engine::Assets::load<AudioMixerGroup>(c.path, error));
    EXPECT_TRUE(contains(error, c.problem)) << error;
  }
}

TEST_F(AudioMixerTest, ALoadThatReplacesTheScenesResetsEveryMixer) {
  engine::AudioSystem::of(w.world());  // installed by any source or listener in a game
  std::string error;
  // Parsed directly and never put in the asset cache, so its reset shows that the system finds
  // mixers however they were made.
  auto other = AudioMixer::parse(R"({"groups": [{"name": "G", "volume": -3}],
                                     "exposed": {"P": "G"}})",
                                 "other", error);
  ASSERT_TRUE(other) << error;
  mixer->setFloat("MusicVolume", -20);
  other->setFloat("P", -40);
  float music = 0;
  float p = 0;

  // An additive load keeps what the game set.
  w.world().activeScene();
  // The earlier scenes are still loaded when this one arrives, which is what makes the load
  // additive.
  engine::Scene& extra = w.world().createScene("extra");
  w.world().sceneLoaded(extra);
  mixer->getFloat("MusicVolume", music);
  EXPECT_EQ(music, -20.0f);

  // With the scenes unloaded first, the same sceneLoaded call now counts as a replacement and
  // triggers the reset.
  w.world().unloadScenes();
  engine::Scene& next = w.world().createScene("next");
  w.world().sceneLoaded(next);
  mixer->getFloat("MusicVolume", music);
  other->getFloat("P", p);
  EXPECT_EQ(music, 0.0f);
  // The reset goes back to the authored -3 dB, not to zero.
  EXPECT_EQ(p, -3.0f);
}

// Group names must be unique across the whole tree, not just among siblings, since paths and
// exposed parameters refer to groups by name alone. That is why a child named like its parent is
// refused.
TEST(AudioMixerData, MalformedMixersAreErrorsNamingTheFile) {
  const struct {
    const char* json;
    const char* problem;
  } cases[] = {
      {"{ nope", "not a JSON object"},
      {"{}", "no \"groups\""},
      {R"({"groups": []})", "no groups"},
      {R"({"groups": {"name": "A"}})", "must be a list"},
      {R"({"groups": [{"volume": 0}]})", "needs a \"name\""},
      {R"({"groups": [{"name": "A", "children": [{"name": "A"}]}]})", "'A' appears twice"},
      {R"({"groups": [{"name": "A", "volume": "loud"}]})", "volume must be dB"},
      {R"({"groups": [{"name": "A"}], "exposed": {"V": "B"}})", "unknown group 'B'"},
      {R"({"groups": [{"name": "A"}], "exposed": ["A"]})", "\"exposed\" must map"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    std::string error;
    EXPECT_FALSE(AudioMixer::parse(c.json, "broken.mixer.json", error));
    // The name passed to parse must appear in the message even though no file is read.
    EXPECT_TRUE(contains(error, "broken.mixer.json")) << error;
    EXPECT_TRUE(contains(error, c.problem)) << error;
  }
}

}  // namespace
