/*
 * Draws numbers from one Mersenne Twister and builds sphere and circle points from them. The float
 * methods all go through range(float, float), so queued floats steer them too: onUnitSphere uses
 * two, insideUnitSphere three.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The fixed seed repeats the same sequence each run until seed() is called.
Random::Random() : engine_(0x5eed) {}

void Random::seed(std::uint32_t value) { engine_.seed(value); }

int Random::range(int a, int b) {
  // range(0, 3) gives 0 to 2, and a queued 7 comes out as 2.
  const int last = b <= a ? a : b - 1;
  if (!ints_.empty()) {
    // A draw queued for another caller must still index within this caller's range.
    const int v = std::clamp(ints_.front(), a, last);
    ints_.pop_front();
    return v;
  }
  if (last == a) return a;
  return std::uniform_int_distribution<int>(a, last)(engine_);
}

float Random::range(float a, float b) {
  if (!floats_.empty()) {
    const float v = floats_.front();
    floats_.pop_front();
    return v;
  }
  if (b < a) std::swap(a, b);
  const double unit = static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max());
  return static_cast<float>(a + (b - a) * unit);
}

float Random::value() { return range(0.0f, 1.0f); }

Vector3 Random::onUnitSphere() {
  const float z = range(-1.0f, 1.0f);
  const float angle = range(0.0f, 6.2831853f);
  // Keeps sqrt from a negative number when a queued z lies beyond 1.
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return Vector3(r * std::cos(angle), r * std::sin(angle), z);
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Vector2 Random::insideUnitCircle() {
  const float angle = range(0.0f, 6.2831853f);
  const float r = std::sqrt(value());
  return Vector2(r * std::cos(angle), r * std::sin(angle));
}

}  // namespace engine
