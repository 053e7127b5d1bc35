#pragma once

#include <cstdint>
#include <deque>
#include <random>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// The engine generator. Tests seed it or queue exact draws, which are used first.
class Random {
 public:
  Random();
  void seed(std::uint32_t value);

  // a to b-1 (a when b <= a); a queued draw is clamped into that range.
  int range(int a, int b);
  // a to b inclusive.
  float range(float a, float b);
  float value();  // 0 to 1 inclusive
  Vector3 insideUnitSphere();
  Vector3 onUnitSphere();
  Vector2 insideUnitCircle();

  void queueInt(int draw) { ints_.push_back(draw); }
  void queueFloat(float draw) { floats_.push_back(draw); }
  void clearQueued() {
    ints_.clear();
    floats_.clear();
  }

 private:
  std::mt19937 engine_;
  std::deque<int> ints_;
  std::deque<float> floats_;
};

}  // namespace engine
