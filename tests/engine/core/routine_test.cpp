/*
 * Tests coroutines run by behaviours, calls delayed by name, and the frame clock that drives both.
 * Runner's routines write to its log as they pass each wait, so the log after a number of steps
 * shows when they resumed. The fixture uses frames of 0.1 s, and a wait ends on a frame, never
 * between two. The closing tests check that virtual time adds up over many frames and how many
 * physics steps fit into it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/runtime/clock_service.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Routine;
namespace wait = engine::wait;

class Runner : public engine::Behaviour {
  CASA_TYPE(Runner, engine::Behaviour)
 public:
  std::vector<std::string> log;
  int pings = 0;
  void Ping() { ++pings; }

  Routine marks(double seconds) {
    log.push_back("begin");
    co_await wait::seconds(seconds);
    log.push_back("after");
  }
  // Logs nothing before its wait, so "real" appears only once real time has passed.
  Routine realMarks(double seconds) {
    co_await wait::realtime(seconds);
    log.push_back("real");
  }
  Routine child() {
    co_await wait::nextFrame();
    co_await wait::nextFrame();
    log.push_back("child");
  }
  Routine parent() {
    co_await child();
    log.push_back("parent");
  }
  // Never ends by itself: it stops only through a stop call, or when its object is deactivated or
  // destroyed.
  Routine forever() {
    for (;;) {
      co_await wait::nextFrame();
      log.push_back("tick");
    }
  }
};
// Calls by name look up this entry, so "Ping" has to be registered here for invoke() to find it.
CASA_REFLECT(Runner, "test.Runner") { t.op("Ping", &Runner::Ping); }

class RoutineTest : public ::testing::Test {
 protected:
  // Must stay above r, because members are set up in order of declaration and r is created inside
  // this world.
  casa::test::HeadlessWorld w{0.1};
  Runner& r = w.add<Runner>("runner");
};

TEST_F(RoutineTest, FirstPartRunsInsideTheCallAndZeroWaitLastsOneFrame) {
  r.startRoutine(r.marks(0));
  EXPECT_EQ(r.log, std::vector<std::string>{"begin"});
  w.step();
  EXPECT_EQ(r.log, (std::vector<std::string>{"begin", "after"}));
}

TEST_F(RoutineTest, GameSecondWaitResumesAtTheFirstFrameAtOrPastItsTime) {
  r.startRoutine(r.marks(0.25));
  // Frames fall at 0.1, 0.2 and 0.3 s, so a wait of 0.25 s is still open after two and ends on the
  // third.
  w.step(2);
  EXPECT_EQ(r.log.size(), 1u);
  w.step();
  EXPECT_EQ(r.log.back(), "after");
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealWaits) {
  r.startRoutine(r.marks(0.1));
  r.startRoutine(r.realMarks(0.1));
  w.world().time().timeScale = 0;
  w.step(5);
  EXPECT_EQ(r.log, (std::vector<std::string>{"begin", "real"}));
  w.world().time().timeScale = 1;
  w.step(2);
  EXPECT_EQ(r.log.back(), "after");
}

TEST_F(RoutineTest, StopByHandleAlsoAfterFinishAndStopAll) {
  auto h = r.startRoutine(r.forever());
  w.step(2);
  // Two frames gave two ticks; the count must stay at two however many frames follow.
  r.stopRoutine(h);
  w.step(2);
  EXPECT_EQ(r.log.size(), 2u);
  auto done = r.startRoutine(r.marks(0));
  w.step();
  EXPECT_TRUE(done.isDone());
  r.stopRoutine(done);  // nothing to stop
  r.startRoutine(r.forever());
  r.startRoutine(r.forever());
  // Stops both before their first frame, so neither gets to log a tick.
  r.stopAllRoutines();
  r.log.clear();
  w.step(3);
  EXPECT_TRUE(r.log.empty());
}

TEST_F(RoutineTest, DeactivationStopsButDisablingDoesNot) {
  r.startRoutine(r.forever());
  // Disabling the component leaves its routine running, so this frame still adds the one tick.
  r.setEnabled(false);
  w.step();
  EXPECT_EQ(r.log.size(), 1u);
  r.gameObject().setActive(false);
  w.step(2);
  EXPECT_EQ(r.log.size(), 1u);
  r.gameObject().setActive(true);
  w.step();
  EXPECT_EQ(r.log.size(), 1u) << "a stopped routine does not come back";
  EXPECT_TRUE(r.startRoutine(r.forever()).valid());
  r.gameObject().setActive(false);
  EXPECT_TRUE(r.startRoutine(r.forever()).isDone()) << "inactive owner: finished handle";
}

TEST_F(RoutineTest, NestedRoutineIsAwaited) {
  r.startRoutine(r.parent());
  w.step();
  EXPECT_TRUE(r.log.empty());
  // The child finishes here, on its second frame, but the parent resumes a frame later.
  w.step();
  EXPECT_EQ(r.log, (std::vector<std::string>{"child"}));
  w.step();
  EXPECT_EQ(r.log, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(RoutineTest, DelayedCallsByName) {
  r.invoke("Ping", 0.15f);
  r.invoke("Ping", 0.35f);
  // At 0.2 s the call due at 0.15 s has run, and the one due at 0.35 s is still waiting to be
  // cancelled.
  w.step(2);
  EXPECT_EQ(r.pings, 1);
  r.cancelInvoke("Ping");
  EXPECT_FALSE(r.isInvoking("Ping"));
  w.step(5);
  EXPECT_EQ(r.pings, 1);

  r.invoke("Ping", 0.1f);
  r.gameObject().setActive(false);
  w.step(2);
  EXPECT_EQ(r.pings, 2) << "delayed calls survive deactivation";

  r.gameObject().setActive(true);
  r.invoke("Ping", 0.1f);
  // The object goes with a call still pending, which must be dropped without a warning or an
  // error.
  w.world().destroy(r.gameObject());
  w.step(3);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

// Fast whatever the machine's load: the loop waits only on the virtual clock, where a wait
// costs nothing (the real clock is the only one that sleeps).
TEST(VirtualClock, SixHundredFramesAtSixtyEndAtTenSecondsFast) {
  casa::test::HeadlessWorld w(1.0 / 60.0);
  EXPECT_EQ(engine::ClockService::find(w.world()), &w.clock());
  w.step(600);
  EXPECT_NEAR(w.gameTime(), 10.0, 1e-9);
  EXPECT_EQ(w.world().time().frameCount, 600u);
  EXPECT_NEAR(w.clock().now(), 10.0, 1e-9) << "all of the time passed on the virtual clock";
}

TEST(FrameTime, PhysicsStepsFollowGameTimeAndStopAtScaleZero) {
  struct Counter : engine::Behaviour {
    int steps = 0;
    float seenDelta = 0;
    void fixedUpdate() override {
      ++steps;
      seenDelta = time().deltaTime();
    }
  };
  // The first ten frames make 0.5 s, which holds 25 physics steps of 0.02 s. Inside fixedUpdate,
  // deltaTime() gives that step length, not the frame's 0.05 s.
  casa::test::HeadlessWorld w(0.05);
  auto& c = w.add<Counter>("c");
  w.step(10);
  EXPECT_EQ(c.steps, 25);
  EXPECT_FLOAT_EQ(c.seenDelta, 0.02f);
  w.world().time().timeScale = 0;
  w.step(10);
  EXPECT_EQ(c.steps, 25);
  EXPECT_EQ(w.world().time().deltaTime(), 0.0f);
  w.world().time().timeScale = 1;
  // The cap turns 2 s into about 0.333 s, room for 16 whole steps of 0.02 s (0.32 s).
  w.setFrameTime(2.0);
  w.step();
  EXPECT_EQ(c.steps, 25 + 16) << "a long frame is capped at a third of a second";
}

}  // namespace
