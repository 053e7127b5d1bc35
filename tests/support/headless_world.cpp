/*
 * Steps an engine world frame by frame on a virtual clock, so that game time passes only as fast
 * as a test asks.
 */
#include "tests/support/headless_world.h"

#include <cmath>

namespace casa::test {
namespace {
std::unique_ptr<engine::VirtualClock> makeClock(engine::VirtualClock*& out) {
  auto clock = std::make_unique<engine::VirtualClock>();
  // Ownership goes to the caller and on to the loop; `out` keeps a plain pointer for advancing the
  // clock.
  out = clock.get();
  return clock;
}
}  // namespace

HeadlessWorld::HeadlessWorld(double frameTime) : loop_(makeClock(clock_)), frameTime_(frameTime) {
  engine::Log::setConsoleLevel(engine::LogLevel::warning);
  // Work done inside a frame passes on the clock before the frame's late and end steps.
  world().addHook(engine::FrameSlot::input, -1000, [this] {
    if (workTime_ > 0) clock_->advance(workTime_);
  });
}

HeadlessWorld::~HeadlessWorld() = default;

engine::GameObject& HeadlessWorld::create(const std::string& name, engine::GameObject* parent) {
  engine::GameObject& go = world().createObject(name);
  if (parent) go.transform().setParent(&parent->transform(), false);
  return go;
}

void HeadlessWorld::step(int frames) {
  for (int i = 0; i < frames; ++i) {
    clock_->advance(frameTime_);
    loop_.frame();
  }
}

void HeadlessWorld::stepSeconds(double seconds) {
  // Rounds to the nearest whole frame, because truncating a quotient such as 59.9999 would lose
  // one.
  step(static_cast<int>(std::llround(seconds / frameTime_)));
}

}  // namespace casa::test
