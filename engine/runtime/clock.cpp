/*
 * Implements the real clock on std::chrono::steady_clock, so that readings never run backwards
 * when the system time is changed.
 */
#include "engine/runtime/clock.h"

#include <thread>

namespace engine {

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

double RealClock::now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void RealClock::sleep(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// A deadline already reached returns at once.
void RealClock::spinUntil(double deadline) {
  while (now() < deadline) {
  }
}

}  // namespace engine
