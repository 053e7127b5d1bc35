#pragma once

#include "engine/core/world.h"
#include "engine/runtime/clock.h"

namespace engine {

// The clock of the frame loop that drives a world, for code that paces frames on real time
// (a frame cap sleeps and waits actively on it). The frame loop installs it.
class ClockService : public Service {
 public:
  explicit ClockService(Clock& clock) : clock_(clock) {}
  Clock& clock() const { return clock_; }
  // Null for a world that no frame loop drives.
  static Clock* find(const World& world) {
    const auto* service = world.findService<ClockService>();
    return service ? &service->clock() : nullptr;
  }

 private:
  Clock& clock_;
};

}  // namespace engine
