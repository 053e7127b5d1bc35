/*
 * Runs the game's sound components in a headless world and checks which clip plays, where, how
 * loud and when. The pool tests send positional sounds to a set of reusable sources, the muffle
 * tests put a wall between a source and the player, and the state tests drive an animator by
 * triggers and note each clip as it starts. Where a component needs references, its object is kept
 * inactive until they are assigned, so that activation finds them in place. The last test loads a
 * whole scene and inspects its sound library through reflection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_manager.h"
#include "game/audio/MusicaAleatoria.h"
#include "game/audio/ST_Audio.h"
#include "game/audio/ST_AudioHD.h"
#include "game/audio/ST_SonidoPorEstado.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_EstadoEscena.h"
#include "tests/support/headless_world.h"

namespace {

using engine::AudioSource;
using engine::Vector3;

// Builds a mono clip of constant level at 8000 Hz; length times rate gives the sample count, so
// 0.1 s is 800 samples. A failed build is reported without stopping the test, and the caller then
// gets null.
std::shared_ptr<engine::AudioClip> clip(const std::string& name, float seconds) {
  std::string error;
  const std::vector<float> samples(static_cast<std::size_t>(seconds * 8000), 0.25f);
  auto c = engine::AudioClip::fromFloats(name, 1, 8000, samples, error);
  EXPECT_TRUE(c) << error;
  return c;
}

// Collects the pool's sources from the children of the container, which must exist by the time add
// returns. The sources stay in child order, and the tests rely on the pool picking them in that
// order.
class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.add<ST_Audio>("Audio");
    std::string error;
    group = engine::Assets::load<engine::AudioMixerGroup>("audio/mixers/main.mixer.json#Effects",
                                                          error);
    ASSERT_TRUE(group) << error;
    auto* container = w.world().find(ST_Audio::nombreContenedor);
    // A fatal failure in SetUp also keeps the test body from running, so nothing goes on with a
    // null container.
    ASSERT_NE(container, nullptr);
    for (auto* child : container->transform().children())
      sources.push_back(child->gameObject().getComponent<AudioSource>());
  }
  // Sounds differ by their place on the x axis, so a source's position tells which request it
  // took.
  void play(std::shared_ptr<engine::AudioClip> c, float x, float volume = 0.5f) {
    ST_Audio::audio->ReproducirAudioEnPosicion(std::move(c), {x, 0, 0}, volume, group);
  }
  int playing() const {
    int n = 0;
    for (auto* s : sources) n += s->isPlaying() ? 1 : 0;
    return n;
  }
  casa::test::HeadlessWorld w;
  std::shared_ptr<engine::AudioMixerGroup> group;
  // Borrowed pointers: the objects belong to the world w, so they are valid only while it keeps
  // them.
  std::vector<AudioSource*> sources;
};

TEST_F(PoolTest, TenPositionalSourcesUnderOneRoot) {
  ASSERT_EQ(sources.size(), 10u);
  EXPECT_EQ(ST_Audio::audio.get(), w.world().findObjectOfType<ST_Audio>());
  EXPECT_EQ(w.world().find(ST_Audio::nombreContenedor)->transform().parent(), nullptr);
  for (auto* s : sources) {
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject().name, ST_Audio::nombreFuente);
    EXPECT_EQ(s->spatialBlend, 1.0f);
    EXPECT_EQ(s->rolloffMode, engine::AudioRolloffMode::linear);
    EXPECT_EQ(s->minDistance, 0.0f);
    EXPECT_EQ(s->maxDistance, 7.0f);
    EXPECT_FALSE(s->isPlaying());
  }
}

TEST_F(PoolTest, EleventhSoundOfAFrameIsDropped) {
  const auto c = clip("golpe", 1);
  for (int i = 0; i < 11; ++i) play(c, static_cast<float>(i));
  EXPECT_EQ(playing(), 10);
  // Request i went to child i, so the eleventh, at x = 10, displaced none of them.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(sources[i]->transform().position().x, i);
  w.step(10);
  EXPECT_EQ(playing(), 10) << "a playing sound is never cut off";
  // The pool is still full here, so a missing clip must be reported whether or not a source is
  // free.
  play(nullptr, 0);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "no clip"));
}

TEST_F(PoolTest, FinishedSourceIsReusedBeforeLaterOnes) {
  const auto corto = clip("corto", 0.1f);
  const auto largo = clip("largo", 2);
  play(corto, 1, 0.3f);
  play(largo, 2);
  play(largo, 3);
  // Half a second outlasts the 0.1 s clip in source 0 but not the 2 s clips in sources 1 and 2.
  w.stepSeconds(0.5);
  ASSERT_FALSE(sources[0]->isPlaying());
  // Idle, it keeps what its last use gave it.
  EXPECT_EQ(sources[0]->transform().position(), Vector3(1, 0, 0));
  EXPECT_FLOAT_EQ(sources[0]->volume, 0.3f);
  EXPECT_EQ(sources[0]->outputAudioMixerGroup, group);

  // Sources 0 and 3 to 9 are idle now. Taking 0 shows that the search starts again at the first
  // child rather than going on after the last one used.
  play(largo, 9, 0.8f);
  EXPECT_TRUE(sources[0]->isPlaying());
  EXPECT_EQ(sources[0]->clip, largo);
  EXPECT_EQ(sources[0]->transform().position(), Vector3(9, 0, 0));
  EXPECT_FALSE(sources[3]->isPlaying());
  EXPECT_FALSE(sources[0]->loop);
}

// A source at the origin and the player 10 m away along z; a wall between them can come and go.
class MuffleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.world().layers().setName(8, "Estatico");
    wall = &w.create("Pared");
    wall->setLayer(8);
    // Halfway along the line from the source at z = 0 to the player at z = 10.
    wall->transform().setPosition({0, 0, 5});
    wall->addComponent<engine::BoxCollider>().size = {4, 4, 0.2f};
    auto& player = w.create("Jugador");
    player.transform().setPosition({0, 0, 10});
    auto& enemy = w.create("Enemigo");
    // Inactive while its components are added and wired, so hd starts with its source, player and
    // mask already set.
    enemy.setActive(false);
    source = &enemy.addComponent<AudioSource>();
    hd = &enemy.addComponent<ST_AudioHD>();
    hd->audioSources = {source};
    hd->jugador = &player.transform();
    // A bit mask, not a layer number: 1 << 8 is 256 and selects layer 8 alone, the one the wall is
    // on.
    hd->layer = 1 << 8;
    enemy.setActive(true);
  }
  // Each frame the volume closes the gap to the target by 5 x frame time.
  void expectEasing(float target, int frames) {
    // The share of the gap that is left after one frame. With a frame of 0.02 s it is 1 - 0.1 =
    // 0.9, so a volume of 1 heading for 0.5 moves to 0.95.
    const float keep = 1.0f - 5.0f * static_cast<float>(w.frameTime());
    for (int i = 0; i < frames; ++i) {
      const float before = source->volume;
      w.step();
      EXPECT_NEAR(source->volume - target, (before - target) * keep, 1e-5f) << "frame " << i;
    }
  }
  casa::test::HeadlessWorld w;
  engine::GameObject* wall = nullptr;
  AudioSource* source = nullptr;
  ST_AudioHD* hd = nullptr;
};

TEST_F(MuffleTest, BlockedLineHalvesTheVolumeAndClearLineRestoresIt) {
  // CaminoLibre returns true while the wall stands on the line and false once it is gone.
  EXPECT_TRUE(hd->CaminoLibre());
  expectEasing(0.5f, 3);
  // The gap shrinks at least as fast as e^(-5t), so after 3 s it is below a millionth of its first
  // size.
  w.stepSeconds(3);
  EXPECT_NEAR(source->volume, 0.5f, 1e-3f);
  wall->setActive(false);
  EXPECT_FALSE(hd->CaminoLibre());
  expectEasing(1.0f, 3);
  // Someone else's change is pulled back.
  source->volume = 0.2f;
  expectEasing(1.0f, 2);
}

TEST_F(MuffleTest, SwitchingOffRestoresAtOnceAndSwitchingOnStoresAnew) {
  // Enough to leave at most about 0.37 of the 0.5 gap, which puts the volume near 0.68, clearly
  // eased but not yet settled.
  w.stepSeconds(0.2);
  ASSERT_LT(source->volume, 0.8f);
  hd->setEnabled(false);
  EXPECT_EQ(source->volume, 1.0f);
  w.step(30);
  EXPECT_EQ(source->volume, 1.0f) << "no easing while off";

  // A volume set while the component is off becomes the new reference when it is switched on: 0.8
  // settles at 0.4, where a remembered 1 would settle at 0.5.
  source->volume = 0.8f;
  hd->setEnabled(true);
  w.stepSeconds(3);
  EXPECT_NEAR(source->volume, 0.4f, 1e-3f);
}

TEST(MusicaAleatoria, PlaysTheDrawnSongAndRefusesAnEmptyList) {
  casa::test::HeadlessWorld w;
  const std::vector canciones{clip("a", 1), clip("b", 1), clip("c", 1)};
  // The first pass has all three songs, the second none; both share one world and therefore one
  // log.
  for (const std::size_t songs : {std::size_t{3}, std::size_t{0}}) {
    auto& go = w.create("Musica");
    go.setActive(false);
    auto& source = go.addComponent<AudioSource>();
    source.playOnAwake = false;
    auto& musica = go.addComponent<MusicaAleatoria>();
    musica.audioSource = &source;
    musica.canciones.assign(canciones.begin(), canciones.begin() + songs);
    go.setActive(true);
    // Fixes the next integer draw at 2, so the song must be the third. It is queued before the
    // step in which the component draws.
    w.world().random().queueInt(2);
    w.step();
    EXPECT_EQ(source.isPlaying(), songs > 0);
    if (songs > 0) {
      EXPECT_EQ(source.clip, canciones[2]);
    }
    // A number left undrawn by the empty list would otherwise wait for a later draw.
    w.world().random().clearQueued();
  }
  // Only the pass with the empty list may log an error, and only once.
  EXPECT_EQ(w.log().count(engine::LogLevel::error), 1) << w.log().dump();
}

// Four looping states; B -> C and C -> D blend for a second so that the entered state shows as
// the next state meanwhile.
constexpr const char* kCiclo = R"({
  "parameters": [{"name": "b", "type": "trigger"}, {"name": "c", "type": "trigger"},
                 {"name": "d", "type": "trigger"}, {"name": "a", "type": "trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "A",
    "states": [{"name": "A", "loop": true}, {"name": "B", "loop": true},
               {"name": "C", "loop": true}, {"name": "D", "loop": true}],
    "transitions": [
      {"from": "A", "to": "B", "conditions": [{"parameter": "b"}], "duration": 0},
      {"from": "B", "to": "C", "conditions": [{"parameter": "c"}], "duration": 1},
      {"from": "C", "to": "D", "conditions": [{"parameter": "d"}], "duration": 1},
      {"from": "D", "to": "A", "conditions": [{"parameter": "a"}], "duration": 0}]}]})";

// The lists of states and clips run in parallel: index k stands for the state and for its clip,
// and played holds these indices in the order in which the clips started.
class SonidoPorEstadoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto controller = engine::AnimatorController::parse(kCiclo, "ciclo", error);
    ASSERT_TRUE(controller) << error;
    auto& go = w.create("Muneco");
    go.setActive(false);
    animator = &go.addComponent<engine::Animator>();
    animator->controller = controller;
    source = &go.addComponent<AudioSource>();
    source->playOnAwake = false;
    auto& c = go.addComponent<ST_SonidoPorEstado>();
    c.estados = {"A", "B", "C", "D"};
    // The list is reached by its reflected name. The cast below is unchecked, so it must name the
    // field's exact type.
    const auto* field = c.type().findField("sounds");
    ASSERT_NE(field, nullptr);
    auto& sounds =
        *static_cast<std::vector<std::shared_ptr<engine::AudioClip>>*>(field->address(&c));
    for (int i = 0; i < 4; ++i) sounds.push_back(clip("s" + std::to_string(i), 0.1f));
    clips = sounds;
    ciclo = &c;
    go.setActive(true);
  }
  // Steps frame by frame and notes each clip as it starts.
  void run(double seconds) {
    // Adding 0.5 before the truncating cast rounds to the nearest frame; a quotient of 14.9999
    // would otherwise lose one.
    const int frames = static_cast<int>(seconds / w.frameTime() + 0.5);
    for (int i = 0; i < frames; ++i) {
      w.step();
      const bool now = source->isPlaying();
      // Only the change from silent to playing counts, so a clip that lasts several frames is
      // noted once. One that replaced a playing clip with no silent frame between them would not
      // be noted.
      if (now && !wasPlaying)
        for (std::size_t k = 0; k < clips.size(); ++k)
          if (source->clip == clips[k]) played.push_back(static_cast<int>(k));
      wasPlaying = now;
    }
  }
  casa::test::HeadlessWorld w;
  engine::Animator* animator = nullptr;
  AudioSource* source = nullptr;
  ST_SonidoPorEstado* ciclo = nullptr;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  std::vector<int> played;
  // Kept between calls of run, so a clip still sounding at the end of one call isn't counted again
  // in the next.
  bool wasPlaying = false;
};

TEST_F(SonidoPorEstadoTest, SecondStepWaitsOverAndOverUntilItsStateComes) {
  run(0.3);
  EXPECT_TRUE(played.empty()) << "the first clip comes 0.4 s after its state";
  run(0.2);
  EXPECT_EQ(played, std::vector<int>{0});
  // The animator stays in A all this time, so step 1, which waits for B, must neither play nor
  // move on.
  run(20);
  EXPECT_EQ(played, std::vector<int>{0});
  EXPECT_EQ(ciclo->Paso(), 1);
  animator->setTrigger("b");
  run(3.7);
  EXPECT_EQ(played, (std::vector<int>{0, 1}));
}

TEST_F(SonidoPorEstadoTest, FullCycleFollowsCurrentThenEnteredStates) {
  run(0.5);
  animator->setTrigger("b");
  run(3.7);
  ASSERT_EQ(played, (std::vector<int>{0, 1}));
  animator->setTrigger("c");
  // Half of the 1 s blend: B is still the current state and C the next one, so clip 2 can only
  // come from looking at the state being entered.
  run(0.5);
  EXPECT_EQ(played, (std::vector<int>{0, 1, 2}));
  run(1);  // the blend into C ends
  animator->setTrigger("d");
  run(0.3);
  EXPECT_EQ(played.size(), 3u) << "the last clip waits 0.5 s";
  // With the 0.3 s before, 0.7 s have passed since the trigger, which is beyond the 0.5 s delay.
  // The step then wraps from 3 to 0.
  run(0.4);
  EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(ciclo->Paso(), 0);
  animator->setTrigger("a");  // taken once the blend into D is over
  // About 0.3 s of this finish the blend into D and 0.4 s are the first clip's delay, so clip 0
  // starts well within the second.
  run(1);
  EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3, 0}));
}

// The level test scene fills every entry of the library and its pool plays on the level's
// group.
TEST(NivelPrueba, LibraryIsFullAndThePoolPlaysOnTheLevelGroup) {
  casa::test::HeadlessWorld w;
  ASSERT_TRUE(engine::SceneManager::of(w.world()).loadScene("nivel_prueba"));
  w.step(2);
  ASSERT_TRUE(Sonidos::sonidos);
  Sonidos& s = *Sonidos::sonidos;
  const auto fields = s.type().boundFields(s);
  // Counts asset, asset list and component reference fields; a list counts once, whatever its
  // length. Fields of other kinds are passed over.
  int own = 0;
  for (const auto& f : fields) {
    if (f.field->type->kind == engine::FieldKind::asset) {
      ++own;
      EXPECT_TRUE(f.field->type->getAsset(f.address)) << f.field->name;
    } else if (f.field->type->kind == engine::FieldKind::list &&
               f.field->type->element->kind == engine::FieldKind::asset) {
      ++own;
      const std::size_t n = f.field->type->size(f.address);
      // An empty list would pass the loop below without a single check.
      EXPECT_GT(n, 0u) << f.field->name;
      for (std::size_t i = 0; i < n; ++i)
        EXPECT_TRUE(f.field->type->element->getAsset(f.field->type->at(f.address, i)))
            << f.field->name << "[" << i << "]";
    } else if (f.field->type->kind == engine::FieldKind::componentRef) {
      ++own;
      EXPECT_NE(f.field->type->getRef(f.address), nullptr) << f.field->name;
    }
  }
  // Catches a field that drops out of reflection, which the loop alone would never notice. Adding
  // or removing a reflected sound field means changing this number.
  EXPECT_EQ(own, 54);

  ASSERT_TRUE(ST_Audio::audio && ES_EstadoEscena::estadoEscena);
  const auto group = ES_EstadoEscena::estadoEscena->audioGlobal;
  ASSERT_TRUE(group);
  ST_Audio::audio->ReproducirAudioEnPosicion(s.puerta_abriendose, {1, 0, 2}, 0.475f, group);
  const auto* container = w.world().find(ST_Audio::nombreContenedor);
  ASSERT_NE(container, nullptr);
  // Expects the first child, so nothing in the scene may have taken it during the two frames
  // before.
  const auto* first = container->transform().child(0)->gameObject().getComponent<AudioSource>();
  EXPECT_TRUE(first->isPlaying());
  EXPECT_EQ(first->outputAudioMixerGroup, group);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

}  // namespace
