/*
 * Stepping and wrapping helpers, where the angle functions build on repeat to take the shorter way
 * round, in degrees.
 */
#include "engine/math/mathf.h"

namespace engine::mathf {

float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + sign(target - current) * maxDelta;
}

float repeat(float t, float length) {
  // floor rounds down, so negatives wrap upwards: repeat(-30, 360) is 330.
  const float r = t - std::floor(t / length) * length;
  // Rounding can land exactly on length (e.g. a tiny negative t), which is outside the range.
  return r >= length ? 0.0f : (r < 0.0f ? 0.0f : r);
}

float pingPong(float t, float length) {
  t = repeat(t, length * 2.0f);
  // With length 3, t = 4 gives 3 - 1 = 2.
  return length - std::fabs(t - length);
}

float deltaAngle(float current, float target) {
  float d = repeat(target - current, 360.0f);
  // From 10 to 350 the 340 becomes -20; exactly 180 stays positive.
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
  const float d = deltaAngle(current, target);
  if (std::fabs(d) <= maxDelta) return target;
  // Aims at current + d, not target: from 350 towards 10 by 5 gives 355.
  return moveTowards(current, current + d, maxDelta);
}

float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }

}  // namespace engine::mathf
