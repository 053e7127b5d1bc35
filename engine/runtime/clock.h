#pragma once

#include <chrono>

namespace engine {

// Where the frame loop and the frame cap read time. Play uses the steady clock; tests and
// headless runs use a virtual clock that only sleeping and spinning advance.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;  // seconds since the clock started
  virtual void sleep(double seconds) = 0;
  // Busy-waits until `deadline` (seconds on this clock).
  virtual void spinUntil(double deadline) = 0;
};

class RealClock final : public Clock {
 public:
  RealClock();
  double now() const override;
  void sleep(double seconds) override;
  void spinUntil(double deadline) override;

 private:
  std::chrono::steady_clock::time_point start_;
};

class VirtualClock final : public Clock {
 public:
  double now() const override { return now_; }
  void sleep(double seconds) override {
    if (seconds > 0) now_ += seconds;
    slept_ += seconds > 0 ? seconds : 0;
  }
  void spinUntil(double deadline) override {
    if (deadline > now_) {
      spun_ += deadline - now_;
      now_ = deadline;
    }
  }
  void advance(double seconds) { now_ += seconds; }
  double sleptSeconds() const { return slept_; }
  double spunSeconds() const { return spun_; }
  void resetCounters() { slept_ = spun_ = 0; }

 private:
  double now_ = 0;
  double slept_ = 0;
  double spun_ = 0;
};

}  // namespace engine
