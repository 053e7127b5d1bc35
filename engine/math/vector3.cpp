/*
 * Implements the vector operations that depend on direction. slerpUnclamped and rotateTowards
 * share one path: each input is split into length and unit direction, arcBetween finds the plane
 * and angle between the directions, turn moves along that arc, and the length is changed
 * separately. Inputs too short to have a direction fall back to straight-line movement.
 */
#include "engine/math/vector3.h"

#include <algorithm>

#include "engine/math/mathf.h"

namespace engine {
namespace {

constexpr float kMinDirectionLength = 1e-5f;

// The plane in which unit `from` turns toward unit `to`: `perp` is unit and perpendicular to
// `from` (even when the two are parallel, so turning away stays defined).
struct Arc {
  Vector3 perp;
  float radians;
};

Arc arcBetween(Vector3 from, Vector3 to) {
  const float d = Vector3::dot(from, to);
  // Removing the part of `to` along `from` leaves a vector whose length is the sine of the angle,
  // with d as its cosine.
  const Vector3 perp = to - from * d;
  const float perpLength = perp.magnitude();
  const float radians = std::atan2(perpLength, d);
  // Dividing by hand: normalized() would zero a perpendicular this short.
  if (perpLength > 1e-6f) return {perp / perpLength, radians};
  // Parallel or opposite inputs define no plane, so one is built around an axis near world up. The
  // copy is needed because orthoNormalize writes to both arguments. For from = forward, perp
  // becomes right.
  Vector3 normal = from;
  Vector3 axis = Vector3::up();
  Vector3::orthoNormalize(normal, axis);
  return {Vector3::cross(axis, from), d > 0.0f ? 0.0f : mathf::pi};
}

Vector3 turn(Vector3 from, const Arc& arc, float radians) {
  return (from * std::cos(radians) + arc.perp * std::sin(radians)).normalized();
}

}  // namespace

float Vector3::angle(Vector3 from, Vector3 to) {
  if (from.magnitude() < kMinDirectionLength || to.magnitude() < kMinDirectionLength) return 0.0f;
  // atan2 keeps precision near 0 and 180 degrees, where acos of a dot product loses it.
  return std::atan2(cross(from, to).magnitude(), dot(from, to)) * mathf::rad2Deg;
}

float Vector3::signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // sign(0) is 1, so opposite vectors give +180, as does any axis perpendicular to the cross
  // product.
  return angle(from, to) * mathf::sign(dot(axis, cross(from, to)));
}

Vector3 Vector3::slerp(Vector3 a, Vector3 b, float t) {
  return slerpUnclamped(a, b, mathf::clamp01(t));
}

Vector3 Vector3::slerpUnclamped(Vector3 a, Vector3 b, float t) {
  const float lengthA = a.magnitude();
  const float lengthB = b.magnitude();
  if (lengthA < kMinDirectionLength || lengthB < kMinDirectionLength) {
    return lerpUnclamped(a, b, t);
  }
  const Vector3 from = a / lengthA;
  const Arc arc = arcBetween(from, b / lengthB);
  return turn(from, arc, arc.radians * t) * mathf::lerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 d = target - current;
  const float dist = d.magnitude();
  // The zero test matters for a negative delta, which fails the first comparison and would
  // otherwise divide by zero.
  if (dist <= maxDistanceDelta || dist == 0.0f) return target;
  return current + d / dist * maxDistanceDelta;
}

Vector3 Vector3::rotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  const float lengthA = current.magnitude();
  const float lengthB = target.magnitude();
  if (lengthA < kMinDirectionLength || lengthB < kMinDirectionLength) {
    return moveTowards(current, target, maxMagnitudeDelta);
  }
  const Vector3 from = current / lengthA;
  const Arc arc = arcBetween(from, target / lengthB);
  // A negative delta turns away, but no further than the opposite direction.
  const float step = std::max(std::min(maxRadiansDelta, arc.radians), arc.radians - mathf::pi);
  // For directions 3 radians apart and a maxRadiansDelta of -1, step is 3 - pi, about -0.14,
  // leaving the result opposite target.
  return turn(from, arc, step) * mathf::moveTowards(lengthA, lengthB, maxMagnitudeDelta);
}

Vector3 Vector3::clampMagnitude(Vector3 v, float maxLength) {
  const float sqr = v.sqrMagnitude();
  // A zero v always returns here, so the division below never sees a zero length.
  if (sqr <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(sqr));
}

Vector3 Vector3::project(Vector3 v, Vector3 onNormal) {
  const float sqr = dot(onNormal, onNormal);
  if (sqr < mathf::epsilon) return zero();
  return onNormal * (dot(v, onNormal) / sqr);
}

Vector3 Vector3::projectOnPlane(Vector3 v, Vector3 planeNormal) {
  return v - project(v, planeNormal);
}

void Vector3::orthoNormalize(Vector3& normal, Vector3& tangent) {
  normal = normal.normalized();
  if (normal == zero()) normal = forward();
  // The list holds copies, so overwriting tangent does not disturb the candidates. normalized()
  // yields either unit length or zero, and 0.5 separates the two. With normal and tangent both up,
  // the first two candidates vanish and right is used.
  for (Vector3 candidate : {tangent, up(), right()}) {
    tangent = projectOnPlane(candidate, normal).normalized();
    if (tangent.sqrMagnitude() > 0.5f) return;
  }
}

}  // namespace engine
