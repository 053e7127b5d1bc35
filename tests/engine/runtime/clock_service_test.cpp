/*
 * Checks that a frame loop's clock can be found through its world, that waiting on it shows in the
 * next frame's time, and that a world without a loop has none.
 */
#include "engine/runtime/clock_service.h"

#include <gtest/gtest.h>

#include "engine/runtime/frame_loop.h"

namespace {

TEST(ClockService, TheFrameLoopsClockIsReachableFromItsWorld) {
  auto owned = std::make_unique<engine::VirtualClock>();
  // Taken before the move, after which the loop owns the clock.
  engine::VirtualClock* clock = owned.get();
  engine::FrameLoop loop(std::move(owned));
  ASSERT_EQ(engine::ClockService::find(loop.world()), clock);

  // Waiting on it moves the next frame's reading on.
  engine::ClockService::find(loop.world())->spinUntil(0.25);
  loop.frame();
  EXPECT_DOUBLE_EQ(loop.world().time().realtime, 0.25);

  engine::World bare;
  EXPECT_EQ(engine::ClockService::find(bare), nullptr);
}

}  // namespace
