#include "engine/math/vector2.h"

#include "engine/math/mathf.h"

namespace engine {

Vector2 Vector2::moveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  const Vector2 d = target - current;
  const float dist = d.magnitude();
  if (dist <= maxDistanceDelta || dist == 0.0f) return target;
  return current + d / dist * maxDistanceDelta;
}

Vector2 Vector2::clampMagnitude(Vector2 v, float maxLength) {
  const float sqr = v.sqrMagnitude();
  if (sqr <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(sqr));
}

float Vector2::angle(Vector2 from, Vector2 to) { return std::fabs(signedAngle(from, to)); }

float Vector2::signedAngle(Vector2 from, Vector2 to) {
  if (from.magnitude() < 1e-5f || to.magnitude() < 1e-5f) return 0.0f;
  // atan2 keeps precision near 0 and 180 degrees, where acos of a dot product loses it.
  // A -0 cross would make opposite vectors read -180 instead of 180.
  const float cross = from.x * to.y - from.y * to.x;
  return std::atan2(cross == 0.0f ? 0.0f : cross, dot(from, to)) * mathf::rad2Deg;
}

}  // namespace engine
