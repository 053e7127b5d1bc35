#pragma once

#include <memory>

#include "engine/core/world.h"
#include "engine/runtime/clock.h"

namespace engine {

// Owns a world and steps it one frame at a time, in the engine's frame order.
class FrameLoop {
 public:
  explicit FrameLoop(std::unique_ptr<Clock> clock);
  ~FrameLoop();

  World& world() { return *world_; }
  const World& world() const { return *world_; }
  Clock& clock() { return *clock_; }

  // One frame: the clock's elapsed time since the previous frame is the frame time.
  void frame();
  // Fixed-length frames on a virtual clock, for tests and the headless runner: the clock is
  // advanced by `seconds` first.
  void frame(double seconds);

 private:
  void physicsSteps();

  std::unique_ptr<Clock> clock_;
  std::unique_ptr<World> world_;
  double lastClock_ = 0;
};

}  // namespace engine
