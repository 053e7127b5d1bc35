// Scene files that wire animation and audio together, loaded and run like the game does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/cutscene_player.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/scene_data.h"
#include "tests/support/headless_world.h"

namespace {

// Sets a mixer parameter in its set-up step, as a level's settings loader would.
class EffectsOnAwake : public engine::Behaviour {
  CASA_TYPE(EffectsOnAwake, engine::Behaviour)
 public:
  // Filled from the scene file's fields before awake runs; nextScene gives -10.
  float decibels = 0;
  void awake() override {
    std::string error;
    // Loads by the same path as the fixture and gets the same mixer object, so the test can read
    // the change through its own pointer. A failed load is passed over here and shows up only in
    // the parameter check.
    if (auto mixer =
            engine::Assets::load<engine::AudioMixer>("audio/mixers/main.mixer.json", error))
      mixer->setFloat("EffectsVolume", decibels);
  }
};
// The registered name and the field name are the strings nextScene uses, so they have to change
// together with it.
CASA_REFLECT(EffectsOnAwake, "integration.EffectsOnAwake") {
  t.field("decibels", &EffectsOnAwake::decibels);
}

// Bindings point at objects by id ("door", "light"), while the tests look them up by name ("Door",
// "Light"). The track names must match those in the timeline file.
constexpr const char* doorScene = R"({"objects": [
  {"id": "door", "name": "Door",
   "components": [{"type": "Animator", "fields": {"controller": "animators/door.json"}}],
   "children": [{"name": "Leaf"}]},
  {"id": "light", "name": "Light"},
  {"name": "Director", "components": [{"type": "CutscenePlayer", "fields": {
     "timeline": "timelines/door_demo.json",
     "bindings": [{"track": "Door", "target": "door"}, {"track": "Light", "target": "light"}]}}]},
  {"name": "Music", "components": [{"type": "AudioSource", "fields": {
     "clip": "audio/music/menu.wav", "loop": true,
     "outputAudioMixerGroup": "audio/mixers/main.mixer.json#Music"}}]}
]})";

constexpr const char* silentScene = R"({"objects": [{"name": "Empty"}]})";

// Its -10 differs both from the -30 set before the load and from the 0 a reset gives, so the value
// read afterwards tells which of the steps came last.
constexpr const char* nextScene = R"({"objects": [
  {"name": "Settings", "components": [
    {"type": "integration.EffectsOnAwake", "fields": {"decibels": -10}}]},
  {"name": "Music", "components": [{"type": "AudioSource", "fields": {
     "clip": "audio/music/menu.wav", "loop": true,
     "outputAudioMixerGroup": "audio/mixers/main.mixer.json#Music"}}]}
]})";

// Parses and activates in one go. The new scene's awake steps have run by the time this returns,
// so callers may check their effects without a step. The ASSERTs leave only this helper, not the
// test that calls it.
void load(casa::test::HeadlessWorld& w, const char* text, const std::string& name) {
  std::string error;
  auto data = engine::SceneData::parse(text, "scenes/" + name + ".json", w.world().layers(), error);
  ASSERT_TRUE(data) << error;
  ASSERT_TRUE(data->activate(w.world(), name, error)) << error;
}

engine::GameObject& object(casa::test::HeadlessWorld& w, const char* name) {
  engine::GameObject* go = nullptr;
  w.world().forEachObject(
      [&](engine::GameObject& o) {
        // Keeps the match and returns false from then on, which ends the search.
        if (o.name == name) go = &o;
        return go == nullptr;
      },
      true);
  EXPECT_TRUE(go) << name;
  return *go;
}

class SceneWiringTest : public ::testing::Test {
 protected:
  // The mixer asset is shared with the scenes and outlives each test's world. Resetting it here
  // and in TearDown keeps a level such as -20 from leaking into the next test.
  void SetUp() override {
    std::string error;
    mixer = engine::Assets::load<engine::AudioMixer>("audio/mixers/main.mixer.json", error);
    ASSERT_TRUE(mixer) << error;
    mixer->resetToAuthored();
  }
  void TearDown() override { mixer->resetToAuthored(); }

  float parameter(const char* name) const {
    // A starting value no test sets, so a getFloat that reports success without writing would fail
    // the comparison.
    float db = 1234;
    EXPECT_TRUE(mixer->getFloat(name, db)) << name;
    return db;
  }

  void expectReplacingLoadResets(const char* first);

  std::shared_ptr<engine::AudioMixer> mixer;
};

TEST_F(SceneWiringTest, TheCutsceneSwingsTheDoorAndTheMusicGoesThroughItsGroup) {
  casa::test::HeadlessWorld w{0.125};
  load(w, doorScene, "door");
  auto& leaf = *object(w, "Door").transform().find("Leaf");
  auto& light = object(w, "Light");
  auto& music = *object(w, "Music").getComponent<engine::AudioSource>();
  ASSERT_TRUE(music.outputAudioMixerGroup);
  // Must be the very same object: the setFloat call further down reaches the music only through
  // it.
  EXPECT_EQ(&music.outputAudioMixerGroup->audioMixer(), mixer.get());

  // door_demo: "Opening" (0.6 s) at 0.5, light on over [0.25, 2.5), "Closing" at 2.5, hold at 4.
  const struct {
    double at;
    float leafYaw;
    // At 1.25 "Opening" has run its 0.6 s since 0.5, so the leaf rests at 100 degrees and the
    // light is within its span. By 3.25 "Closing" has brought the leaf back and the light is off.
    bool lightOn;
  } checks[] = {{0.125, 0, false}, {1.25, 100, true}, {3.25, 0, false}, {5, 0, false}};
  for (const auto& c : checks) {
    SCOPED_TRACE(c.at);
    // The times are absolute, so each row steps only the difference: 0.125, 1.125, 2 and 1.75 s.
    // Rows must stay in ascending order, on multiples of the 0.125 s frame.
    w.stepSeconds(c.at - w.gameTime());
    EXPECT_NEAR(leaf.localEulerAngles().y, c.leafYaw, 0.01f);
    EXPECT_EQ(light.activeSelf(), c.lightOn);
    EXPECT_TRUE(music.isPlaying());
  }
  EXPECT_FLOAT_EQ(music.outputParams().gain, 1);
  ASSERT_TRUE(mixer->setFloat("MusicVolume", -20));
  w.step();
  // -20 dB is a gain of 10^(-20/20) = 0.1, expected once a step has passed.
  EXPECT_NEAR(music.outputParams().gain, 0.1f, 1e-4f);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

void SceneWiringTest::expectReplacingLoadResets(const char* first) {
  casa::test::HeadlessWorld w{0.125};
  load(w, first, "first");
  w.step(4);
  // Both levels are moved away from 0 while the first scene runs, so finding 0 later can only come
  // from a reset during the load.
  ASSERT_TRUE(mixer->setFloat("MusicVolume", -20));
  ASSERT_TRUE(mixer->setFloat("EffectsVolume", -30));

  load(w, nextScene, "next");
  EXPECT_EQ(parameter("MusicVolume"), 0.0f);
  // Were the reset to come after the new scene's awake, this would read 0 instead.
  EXPECT_EQ(parameter("EffectsVolume"), -10.0f);  // set by the new scene's own set-up
  EXPECT_EQ(w.world().find("Door"), nullptr);
  w.step();
  auto& music = *object(w, "Music").getComponent<engine::AudioSource>();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_FLOAT_EQ(music.outputParams().gain, 1);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(SceneWiringTest, AReplacingLoadResetsMixersBeforeTheNewSceneSetsThemUp) {
  expectReplacingLoadResets(doorScene);
}

// Fails today: the reset hangs on the world's audio system, which nothing has installed yet
// when the scene being replaced had no audio component (a headless run with no sound device).
TEST_F(SceneWiringTest, AReplacingLoadResetsMixersAfterASceneWithoutAudio) {
  expectReplacingLoadResets(silentScene);
}

}  // namespace
