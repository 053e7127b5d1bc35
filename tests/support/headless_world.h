#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/frame_loop.h"
#include "tests/support/log_capture.h"

namespace casa::test {

// A world on a virtual clock, stepped at a fixed frame time. Objects built in code get their
// set-up steps when created (or when a batch closes); `step` runs whole frames.
class HeadlessWorld {
 public:
  explicit HeadlessWorld(double frameTime = 1.0 / 60.0);
  ~HeadlessWorld();

  engine::World& world() { return loop_.world(); }
  engine::FrameLoop& loop() { return loop_; }
  engine::VirtualClock& clock() { return *clock_; }
  LogCapture& log() { return log_; }
  double frameTime() const { return frameTime_; }
  void setFrameTime(double seconds) { frameTime_ = seconds; }
  // Simulated work inside each frame: the clock moves on by this much at the frame's start,
  // after the frame time was read (a frame cap then sees it). `step` still adds the frame time.
  void setWorkTime(double seconds) { workTime_ = seconds; }

  engine::GameObject& create(const std::string& name, engine::GameObject* parent = nullptr);
  template <class T>
  T& add(const std::string& name, engine::GameObject* parent = nullptr) {
    return create(name, parent).addComponent<T>();
  }

  void step(int frames = 1);
  void stepSeconds(double seconds);
  double gameTime() const { return loop_.world().time().gameTime; }

 private:
  LogCapture log_;
  engine::VirtualClock* clock_;
  engine::FrameLoop loop_;
  double frameTime_;
  double workTime_ = 0;
};

}  // namespace casa::test
