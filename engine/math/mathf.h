#pragma once

#include <cmath>
#include <limits>

// Scalar helpers. Angles are in degrees unless a name says radians.
namespace engine::mathf {

inline constexpr float pi = 3.14159265358979323846f;
inline constexpr float deg2Rad = pi / 180.0f;
inline constexpr float rad2Deg = 180.0f / pi;
// The smallest normal float, not the smallest denormal: denormals may be flushed to zero.
inline constexpr float epsilon = std::numeric_limits<float>::min();
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr float negativeInfinity = -std::numeric_limits<float>::infinity();

constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }

constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float lerp(float a, float b, float t) { return lerpUnclamped(a, b, clamp01(t)); }
// 0 when a == b so callers never see a NaN.
constexpr float inverseLerp(float a, float b, float v) {
  return a == b ? 0.0f : clamp01((v - a) / (b - a));
}

// Eases between from and to; t is the interpolant, not a value between two edges.
constexpr float smoothStep(float from, float to, float t) {
  t = clamp01(t);
  return from + (to - from) * (t * t * (3.0f - 2.0f * t));
}

// Never overshoots target; a negative maxDelta moves away.
float moveTowards(float current, float target, float maxDelta);

// t wrapped into [0, length).
float repeat(float t, float length);
// Goes 0 -> length -> 0 as t goes 0 -> length -> 2 * length.
float pingPong(float t, float length);

// Shortest signed difference from current to target, in (-180, 180].
float deltaAngle(float current, float target);
// Like moveTowards but across the 0/360 seam; returns target itself once within reach.
float moveTowardsAngle(float current, float target, float maxDelta);
// Lerps along the shorter way round; the result is not wrapped.
float lerpAngle(float a, float b, float t);

constexpr float sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

// Relative tolerance for large values, an absolute floor near zero.
inline bool approximately(float a, float b) {
  const float scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::fmax(1e-6f * scale, epsilon * 8.0f);
}

inline int floorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int ceilToInt(float f) { return static_cast<int>(std::ceil(f)); }
// Halves round away from zero.
inline int roundToInt(float f) { return static_cast<int>(std::round(f)); }

}  // namespace engine::mathf
