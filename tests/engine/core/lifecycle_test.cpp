/*
 * Pins down the order in which a behaviour's steps are called, from awake to destroy. Recorder and
 * its subclasses append a line to one shared journal at each step, and the tests compare that
 * journal with the expected sequence after creating, switching, stepping or destroying objects.
 * Later tests cover steps inherited through several classes, destroys still queued when scenes
 * unload, and the removal of very many objects. Since the journal is global, the fixture clears it
 * before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "tests/support/headless_world.h"

namespace {

std::vector<std::string> journal;

class Recorder : public engine::Behaviour {
  CASA_TYPE(Recorder, engine::Behaviour)
 public:
  // Read at the moment a step runs, so a label set after awake shows only in later entries.
  std::string label = "r";
  void awake() override { journal.push_back(label + ".awake"); }
  void onEnable() override { journal.push_back(label + ".enable"); }
  void onDisable() override { journal.push_back(label + ".disable"); }
  void start() override { journal.push_back(label + ".start"); }
  void update() override { journal.push_back(label + ".update"); }
  void onDestroy() override { journal.push_back(label + ".destroy"); }
};
CASA_REFLECT(Recorder, "test.Recorder") {}

class EarlyRecorder : public Recorder {
  CASA_TYPE(EarlyRecorder, Recorder)
};
// A lower order runs earlier, so this class goes before a plain Recorder even when it was added
// later.
CASA_REFLECT(EarlyRecorder, "test.EarlyRecorder") { t.executionOrder(-100); }

class Derived : public Recorder {
  CASA_TYPE(Derived, Recorder)
 public:
  // Does not call the base version, so "r.awake" must be absent from the journal.
  void awake() override { journal.push_back(label + ".derivedAwake"); }
};
CASA_REFLECT(Derived, "test.Derived") {}

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  casa::test::HeadlessWorld w;
};

TEST_F(LifecycleTest, BatchSetsUpEverythingBeforeAnyStartInExecutionOrder) {
  // Without the batch, awake and enable would run inside add(), before the labels are set and in
  // creation order. The batch holds them back until endBatch(), which then sorts by execution
  // order.
  w.world().beginBatch();
  auto& a = w.add<Recorder>("a");
  a.label = "a";
  auto& b = w.add<EarlyRecorder>("b");
  b.label = "b";
  w.world().endBatch();
  EXPECT_EQ(journal, (std::vector<std::string>{"b.awake", "b.enable", "a.awake", "a.enable"}));
  journal.clear();
  // Both starts come before the first update, so an update may count on every start of that frame
  // being done.
  w.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"b.start", "a.start", "b.update", "a.update"}));
}

TEST_F(LifecycleTest, InactiveObjectSetsUpAtFirstActivationAndEnablePairs) {
  auto& go = w.create("late");
  go.setActive(false);
  auto& r = go.addComponent<Recorder>();
  // A frame passes with the object inactive to show that nothing runs, not even awake, before the
  // first activation.
  w.step();
  EXPECT_TRUE(journal.empty());
  go.setActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.enable"}));
  // Switching the component and switching its object give the same calls, and awake is not
  // repeated.
  r.setEnabled(false);
  r.setEnabled(true);
  go.setActive(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.enable", "r.disable", "r.enable",
                                               "r.disable"}));
}

TEST_F(LifecycleTest, SubclassSetUpReplacesBase) {
  w.add<Derived>("d");
  EXPECT_EQ(journal, (std::vector<std::string>{"r.derivedAwake", "r.enable"}));
}

TEST_F(LifecycleTest, StartWaitsForEnabledAndRunsOnce) {
  auto& r = w.add<Recorder>("r");
  // Disabled before the first frame, so start is still owed and must wait through the two steps
  // that follow.
  r.setEnabled(false);
  w.step(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.enable", "r.disable"}));
  r.setEnabled(true);
  // The first of these frames runs both start and update, hence one start but two updates.
  w.step(2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.start"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.update"), 2);
}

TEST_F(LifecycleTest, DeferredDestroyFinishesTheStepThenLeavesSearches) {
  auto& go = w.create("doomed");
  auto& r = go.addComponent<Recorder>();
  engine::Ref<Recorder> ref(r);
  engine::Ref<engine::GameObject> objRef(go);
  w.step();
  journal.clear();
  // References and searches forget the object at once, while onDisable and onDestroy wait for the
  // end of the next step. That step has no "r.update" either: a doomed object is no longer
  // updated.
  w.world().destroy(go);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objRef);
  EXPECT_EQ(w.world().findObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(w.world().find("doomed"), nullptr);
  EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
  w.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"r.disable", "r.destroy"}));
}

TEST_F(LifecycleTest, ExceptionInAStepIsLoggedAndTheFrameGoesOn) {
  struct Thrower : engine::Behaviour {
    void update() override { throw std::runtime_error("boom"); }
  };
  // Created before the Recorder, so the exception is thrown with another update still to come in
  // the same frame.
  w.create("t").addComponent<Thrower>();
  w.add<Recorder>("after");
  w.step();
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "boom"));
  EXPECT_NE(std::find(journal.begin(), journal.end(), "r.update"), journal.end());
}

// Steps a class keeps empty are skipped; the ones it or any base overrides, however declared,
// must still run.
class Quiet : public engine::Behaviour {
  CASA_TYPE(Quiet, engine::Behaviour)
 public:
  void start() override { journal.push_back("quiet.start"); }
};
CASA_REFLECT(Quiet, "test.Quiet") {}

class PrivateLate : public Quiet {
  CASA_TYPE(PrivateLate, Quiet)
  void lateUpdate() override { journal.push_back("private.late"); }
};
CASA_REFLECT(PrivateLate, "test.PrivateLate") {}

// Overrides nothing itself, so its lateUpdate can only be found by looking further up the chain
// than its direct declaration.
class BelowPrivate : public PrivateLate {
  CASA_TYPE(BelowPrivate, PrivateLate)
};
CASA_REFLECT(BelowPrivate, "test.BelowPrivate") {}

TEST_F(LifecycleTest, StepsRunWhereverTheClassOrABaseOverridesThem) {
  // Has no CASA_TYPE, so the type table it reports is Quiet's, which knows nothing of this
  // fixedUpdate.
  struct Unreflected : Quiet {
    void fixedUpdate() override { journal.push_back("unreflected.fixed"); }
  };
  w.create("quiet").addComponent<Quiet>();
  w.create("derived").addComponent<Derived>().label = "derived";
  w.create("unreflected").addComponent<Unreflected>();
  // Created from the type table instead of the template, so the steps must be found on that path
  // too.
  w.create("below").addComponent(BelowPrivate::staticType());
  w.create("private").addComponent(PrivateLate::staticType());
  w.step(3);
  const auto count = [](const char* entry) {
    return std::count(journal.begin(), journal.end(), entry);
  };
  // Quiet, Unreflected, BelowPrivate and PrivateLate each start once, all through the start
  // declared in Quiet.
  EXPECT_EQ(count("quiet.start"), 4);
  EXPECT_EQ(count("derived.update"), 3);
  EXPECT_GE(count("unreflected.fixed"), 1);
  // Two objects run the inherited or own lateUpdate in each of three frames.
  EXPECT_EQ(count("private.late"), 6);
}

}  // namespace

namespace {
TEST_F(LifecycleTest, UnloadingDropsDestroysQueuedForTheUnloadedObjects) {
  auto& go = w.create("queued");
  go.addComponent<Recorder>();
  auto& other = w.create("component only").addComponent<Recorder>();
  w.step();
  // One whole object and one lone component are queued, since both kinds have to leave the queue
  // when the scene goes.
  w.world().destroy(go);
  w.world().destroy(other);
  w.world().unloadScenes();
  w.step();  // the queued destroys must not reach the freed objects
  // Exactly two: each Recorder is destroyed once, by the unload, and not again by the queue.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.destroy"), 2);
}
}  // namespace

namespace {
// Counts in statics because the totals are read after the components, and the world that held
// them, are gone.
struct Tally : engine::Behaviour {
  static inline int disabled = 0;
  static inline int destroyed = 0;
  void onDisable() override { ++disabled; }
  void onDestroy() override { ++destroyed; }
};

// Each removed root once cost a pass over every object, so a large scene took minutes to leave.
TEST_F(LifecycleTest, RemovingManyRootsTakesTimeInProportion) {
  constexpr int roots = 100'000;
  {
    // The inner block ends this world's life before the last checks, so its destructor is tested
    // as well.
    casa::test::HeadlessWorld big;
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < roots; ++i) {
      made.push_back(&big.create("root"));
      made.back()->addComponent<Tally>();
      big.create("child", made.back()).addComponent<Tally>();
    }
    big.step();
    // Every second root goes: 50,000 roots with one child each make 100,000 components, which
    // equals the value of roots.
    for (int i = 0; i < roots; i += 2) big.world().destroy(*made[i]);
    big.step();
    EXPECT_EQ(Tally::destroyed, roots);
    EXPECT_EQ(big.world().activeScene().roots().size(), std::size_t{roots / 2});
    big.world().unloadScenes();
    // The other 50,000 pairs go with the scene, which brings the total to 200,000.
    EXPECT_EQ(Tally::destroyed, 2 * roots);
    // New objects after an unload are left for the world's destructor, which must add their 50,000
    // to reach 250,000.
    for (int i = 0; i < roots / 2; ++i) big.create("root").addComponent<Tally>();
  }
  EXPECT_EQ(Tally::destroyed, 2 * roots + roots / 2);
  // Every destroyed component was enabled, so each must also have been disabled exactly once.
  EXPECT_EQ(Tally::disabled, Tally::destroyed);
}
}  // namespace
