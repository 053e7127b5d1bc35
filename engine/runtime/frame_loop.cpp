/*
 * Turns clock readings into frame time and drives the world through one fixed sequence of phases.
 * Each frame updates the Time values first, then runs input, the physics steps that are due,
 * updates, rendering and cleanup. Later phases see what earlier ones did, so reordering the calls
 * changes behaviour.
 */
#include "engine/runtime/frame_loop.h"

#include <algorithm>

#include "engine/runtime/clock_service.h"

namespace engine {

FrameLoop::FrameLoop(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)), world_(std::make_unique<World>()) {
  lastClock_ = clock_->now();
  world_->addService(std::make_unique<ClockService>(*clock_));
}

// The world goes before the clock, because its ClockService holds a reference to the clock.
FrameLoop::~FrameLoop() { world_.reset(); }

void FrameLoop::frame(double seconds) {
  if (auto* v = dynamic_cast<VirtualClock*>(clock_.get())) v->advance(seconds);
  frame();
}

void FrameLoop::frame() {
  World& w = *world_;
  Time& t = w.time();
  const double now = clock_->now();
  t.unscaledDelta = std::max(0.0, now - lastClock_);
  lastClock_ = now;
  t.realtime = now;
  t.unscaledTime += t.unscaledDelta;
  // The cap comes before the time scale, and a negative scale counts as zero. unscaledDelta itself
  // stays uncapped.
  t.scaledDelta = std::min(t.unscaledDelta, Time::maximumDeltaTime) * std::max(0.0, t.timeScale);
  t.gameTime += t.scaledDelta;
  ++t.frameCount;

  w.runPendingStarts();
  w.runHooks(FrameSlot::input);
  physicsSteps();
  w.runPendingStarts();
  w.runUpdate();
  w.scheduler().runDelayedCalls();
  w.scheduler().runRoutines();
  w.runHooks(FrameSlot::navigation);
  w.runHooks(FrameSlot::animation);
  w.runLateUpdate();
  w.runHooks(FrameSlot::render);
  w.scheduler().runEndOfFrame();
  w.runDeferredDestroys();
  w.advanceAsync();
  w.runHooks(FrameSlot::frameEnd);
}

void FrameLoop::physicsSteps() {
  World& w = *world_;
  Time& t = w.time();
  if (t.scaledDelta <= 0) return;
  // The physics clock never runs ahead of game time.
  while (t.fixedTime + t.fixedDeltaTime <= t.gameTime + 1e-9) {
    t.inFixedStep = true;
    // With a step of 0.02 and gameTime going from 0 to 0.05, two steps run and fixedTime stops at
    // 0.04; the remaining 0.01 counts towards a later frame. The 1e-9 in the loop test absorbs
    // rounding.
    t.fixedTime += t.fixedDeltaTime;
    w.runFixedUpdate();
    w.runHooks(FrameSlot::physicsStep);
    w.scheduler().runAfterFixedStep();
    t.inFixedStep = false;
  }
}

}  // namespace engine
