/*
 * Loads small scenes written to a content folder, at once or over several frames, and checks what
 * goes, what stays and what fails. One probe keeps itself across loads and removes later copies of
 * itself; the other counts ticks, to show that a scene's routines and delayed calls end with it.
 * Both hold their state in statics that outlive a world, so SetUp resets them before writing the
 * scenes.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "tests/engine/scene/test_types.h"
#include "tests/support/headless_world.h"

namespace {

using scene_test::Receiver;

// One per game: a second copy destroys itself in its set-up step and carries on.
class Keeper : public engine::Behaviour {
  CASA_TYPE(Keeper, engine::Behaviour)
 public:
  static engine::Ref<Keeper>& instance() {
    static engine::Ref<Keeper> kept;
    return kept;
  }
  void awake() override {
    if (instance() && instance().get() != this) {
      // Destroying the object does not end this call: the lines after it still run, and the return
      // keeps the copy from taking over as the instance.
      world().destroy(gameObject());
      scene_test::journal().push_back("duplicate destroyed, step goes on");
      return;
    }
    instance() = *this;
    world().keepAcrossLoads(gameObject());
  }
  void start() override { scene_test::journal().push_back("keeper.start"); }
};
CASA_REFLECT(Keeper, "test.Keeper") {}

// Counts frames from a routine and a repeating delayed call while its scene is loaded.
class Ticker : public engine::Behaviour {
  CASA_TYPE(Ticker, engine::Behaviour)
 public:
  static int& ticks() {
    static int n = 0;
    return n;
  }
  void tick() { ++ticks(); }
  void start() override {
    // Two independent sources of ticks, so a count that stands still proves that both have
    // stopped.
    startRoutine(count());
    invokeRepeating("Tick", 0, 0.01f);
  }

 private:
  engine::Routine count() {
    for (;;) {
      ++ticks();
      co_await engine::wait::nextFrame();
    }
  }
};
CASA_REFLECT(Ticker, "test.Ticker") { t.op("Tick", &Ticker::tick); }

class SceneLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_test::journal().clear();
    Keeper::instance() = nullptr;
    Ticker::ticks() = 0;
    // Only this scene gives the keeper a Receiver, so finding one on it later shows that the
    // object comes from the first load.
    content.write("scenes/first.json", R"({"objects": [
      {"name": "Keeper", "components": [{"type": "test.Keeper"}, {"type": "test.Receiver"}]},
      {"name": "Old", "components": [{"type": "test.Ticker"}]}
    ]})");
    content.write("scenes/second.json", R"({"objects": [
      {"name": "Keeper", "components": [{"type": "test.Keeper"}]},
      {"name": "New", "components": [{"type": "test.Receiver"}]}
    ]})");
    // The JSON is well formed, but the name is a number, so the load fails on its content and not
    // on its syntax.
    content.write("scenes/broken.json", R"({"objects": [{"name": 3}]})");
  }

  engine::SceneManager& scenes() { return engine::SceneManager::of(w.world()); }

  casa::test::HeadlessWorld w;
  scene_test::ContentFolder content;
};

TEST_F(SceneLoadingTest, ReplacesTheSceneOverFramesAndKeepsKeptObjects) {
  ASSERT_TRUE(scenes().loadScene("first"));
  w.step(3);
  auto* kept = w.world().find("Keeper");
  ASSERT_NE(kept, nullptr);
  ASSERT_GT(Ticker::ticks(), 0);

  auto op = scenes().loadSceneAsync("second");
  std::vector<float> progress;
  // The limit of ten keeps a load that never finishes from hanging the test.
  for (int frame = 0; frame < 10 && !op->isDone(); ++frame) {
    w.step();
    progress.push_back(op->progress());
  }
  // Three frames: under way, ready at 0.9, then activated at 1.
  EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.9f, 1.0f}));
  ASSERT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());

  // The old scene is gone and its routines and delayed calls with it.
  EXPECT_EQ(w.world().find("Old"), nullptr);
  // Read after the swap; five more frames must not add to it.
  const int ticks = Ticker::ticks();
  w.step(5);
  EXPECT_EQ(Ticker::ticks(), ticks);

  // The kept object and its components stay; the new scene's copy removed itself.
  EXPECT_EQ(w.world().find("Keeper"), kept);
  EXPECT_EQ(Keeper::instance()->gameObject().getComponent<Receiver>()->gameObject().name, "Keeper");
  EXPECT_EQ(w.world().findObjectsOfType<Keeper>().size(), 1u);
  EXPECT_EQ(w.world().findObjectsOfType<Receiver>(),
            (std::vector<Receiver*>{w.world().find("New")->getComponent<Receiver>(),
                                    kept->getComponent<Receiver>()}));
  // \"keeper.start\" appears once: the duplicate ran its awake but was gone before its start.
  EXPECT_EQ(
      scene_test::journal(),
      (std::vector<std::string>{"Keeper.awake", "keeper.start", "Keeper.start",
                                "duplicate destroyed, step goes on", "New.awake", "New.start"}));
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(SceneLoadingTest, ActivationWaitsUntilAllowedAndAWaitingRoutineResumes) {
  ASSERT_TRUE(scenes().loadScene("first"));
  auto op = scenes().loadSceneAsync("second");
  op->allowSceneActivation = false;
  bool resumed = false;
  // Captures nothing on purpose: parameters are copied into the coroutine's frame, while captures
  // would live in the lambda object. The shared pointer keeps the operation alive during the wait,
  // and the flag must outlast the routine.
  auto waiter = [](std::shared_ptr<engine::SceneLoadOperation> o, bool& flag) -> engine::Routine {
    co_await o;
    flag = true;
  };
  // Runs on the keeper because that object survives the swap; a routine on an object of the old
  // scene would end with it.
  Keeper::instance()->startRoutine(waiter(op, resumed));
  w.step(6);
  // Loading stops at 0.9 however many frames pass, and the old scene stays in place until
  // activation is allowed.
  EXPECT_EQ(op->progress(), 0.9f);
  EXPECT_NE(w.world().find("Old"), nullptr);
  op->allowSceneActivation = true;
  w.step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(w.world().find("Old"), nullptr);
  // The resumption is checked one frame after the load is done.
  w.step();
  EXPECT_TRUE(resumed);
}

TEST_F(SceneLoadingTest, UnknownOrBrokenScenesFailAndLeaveTheLoadedOne) {
  ASSERT_TRUE(scenes().loadScene("first"));

  auto unknown = scenes().loadSceneAsync("nowhere");
  // An unknown name fails within the call, while the broken file is given a few frames to be read
  // and refused.
  EXPECT_TRUE(unknown->isDone());
  EXPECT_TRUE(unknown->failed());
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "'nowhere'"));

  auto broken = scenes().loadSceneAsync("broken");
  w.step(3);
  EXPECT_TRUE(broken->isDone());
  EXPECT_TRUE(broken->failed());
  EXPECT_NE(broken->error().find("scenes/broken.json"), std::string::npos) << broken->error();
  EXPECT_FALSE(scenes().loadScene("broken"));
  EXPECT_FALSE(scenes().loadScene("../outside"));
  // After four failed loads, one of them a path leading out of the scene folder, the first scene
  // is still there.
  EXPECT_NE(w.world().find("Old"), nullptr);
}

}  // namespace
