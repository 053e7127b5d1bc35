#include "engine/math/quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/mathf.h"

namespace engine {
namespace {

constexpr double kDeg2Rad = std::numbers::pi / 180.0;
constexpr double kRad2Deg = 180.0 / std::numbers::pi;

Quaternion scaled(Quaternion q, double s) {
  return {static_cast<float>(q.x * s), static_cast<float>(q.y * s), static_cast<float>(q.z * s),
          static_cast<float>(q.w * s)};
}

Quaternion add(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

Quaternion conjugate(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

float length(Quaternion q) { return std::sqrt(Quaternion::dot(q, q)); }

// Readings just below 360 would otherwise round up to 360 itself once cast to float.
float wrapDegrees(double radians) {
  double d = std::fmod(radians * kRad2Deg, 360.0);
  if (d < 0.0) d += 360.0;
  const float f = static_cast<float>(d);
  return f >= 360.0f ? 0.0f : f;
}

// Rotation whose columns are the given orthonormal basis.
Quaternion fromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  const float m00 = right.x, m01 = up.x, m02 = forward.x;
  const float m10 = right.y, m11 = up.y, m12 = forward.y;
  const float m20 = right.z, m21 = up.z, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Divide by the largest component to stay away from cancellation.
  if (trace > 0.0f) {
    const float s = 0.5f / std::sqrt(trace + 1.0f);
    q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

}  // namespace

Quaternion Quaternion::euler(float x, float y, float z) {
  // Half angles in double keep large inputs such as 720 + 30 exact enough.
  const double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
  const Quaternion qx{static_cast<float>(std::sin(hx)), 0.0f, 0.0f,
                      static_cast<float>(std::cos(hx))};
  const Quaternion qy{0.0f, static_cast<float>(std::sin(hy)), 0.0f,
                      static_cast<float>(std::cos(hy))};
  const Quaternion qz{0.0f, 0.0f, static_cast<float>(std::sin(hz)),
                      static_cast<float>(std::cos(hz))};
  return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
  const double n = std::sqrt(double{x} * x + double{y} * y + double{z} * z + double{w} * w);
  if (n == 0.0) return Vector3::zero();
  const double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
  // Entries of the rotation matrix Ry * Rx * Rz.
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz), m01 = 2.0 * (qx * qy - qw * qz);
  const double m02 = 2.0 * (qx * qz + qw * qy), m12 = 2.0 * (qy * qz - qw * qx);
  const double m20 = 2.0 * (qx * qz - qw * qy), m21 = 2.0 * (qy * qz + qw * qx);
  const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

  // m02 = sin(yaw) cos(pitch), m22 = cos(yaw) cos(pitch): both vanish at the poles, where
  // yaw is picked so that roll comes out 0.
  const bool atPole = std::hypot(m02, m22) < 1e-6;
  const double yaw = atPole ? std::atan2(-m12 * m01, m00) : std::atan2(m02, m22);
  // Pitch and roll are solved from the matrix with that yaw removed, so whatever yaw rounding
  // gave, the three angles still rebuild the same rotation.
  const double sy = std::sin(yaw), cy = std::cos(yaw);
  const double pitch = std::atan2(-m12, sy * m02 + cy * m22);
  const double roll = std::atan2(sy * m21 - cy * m01, cy * m00 - sy * m20);
  return {wrapDegrees(pitch), wrapDegrees(yaw), wrapDegrees(roll)};
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.normalized();
  if (n == Vector3::zero()) return identity();
  const double half = degrees * kDeg2Rad * 0.5;
  const float s = static_cast<float>(std::sin(half));
  return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

void Quaternion::toAngleAxis(float& degrees, Vector3& axis) const {
  const Quaternion q = normalized();
  const Vector3 v{q.x, q.y, q.z};
  const float s = v.magnitude();
  degrees = 2.0f * std::atan2(s, q.w) * mathf::rad2Deg;
  axis = s > 1e-7f ? v / s : Vector3::right();
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  Vector3 r = Vector3::cross(up, f);
  const float rLength = r.magnitude();
  if (rLength <= 1e-5f * up.magnitude()) return fromToRotation(Vector3::forward(), f);
  r /= rLength;
  return fromBasis(r, Vector3::cross(f, r), f);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
  const float fromSqr = from.sqrMagnitude();
  const float toSqr = to.sqrMagnitude();
  if (fromSqr < 1e-10f || toSqr < 1e-10f) return identity();
  // Scale-free angle and axis straight from the inputs: normalising first and using
  // 1 + dot(a, b) or the half-way vector loses most digits close to opposite.
  const Vector3 cross = Vector3::cross(from, to);
  const float sinScaled = cross.magnitude();
  const float radians = std::atan2(sinScaled, Vector3::dot(from, to));
  Vector3 axis;
  if (sinScaled > 1e-6f * std::sqrt(fromSqr * toSqr)) {
    // Rounding leaves the cross slightly off perpendicular to from, which near opposite would
    // swing the result away from to.
    axis = cross - from * (Vector3::dot(cross, from) / fromSqr);
    axis /= axis.magnitude();
  } else if (radians < 1.0f) {
    return identity();
  } else {
    Vector3 normal = from;
    axis = Vector3::up();
    Vector3::orthoNormalize(normal, axis);
  }
  const float s = std::sin(radians * 0.5f);
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(radians * 0.5f)};
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
  return slerpUnclamped(a, b, mathf::clamp01(t));
}

Quaternion Quaternion::slerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (dot(a, b) < 0.0f) b = scaled(b, -1.0);
  // Angle between the 4-vectors from chord lengths: precise at both small and large angles.
  const Quaternion diff = add(a, scaled(b, -1.0));
  const Quaternion sum = add(a, b);
  const double theta = 2.0 * std::atan2(double{length(diff)}, double{length(sum)});
  const double s = std::sin(theta);
  if (s < 1e-6) return lerpUnclamped(a, b, t);
  const double wa = std::sin((1.0 - t) * theta) / s;
  const double wb = std::sin(t * theta) / s;
  return add(scaled(a, wa), scaled(b, wb)).normalized();
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
  return lerpUnclamped(a, b, mathf::clamp01(t));
}

Quaternion Quaternion::lerpUnclamped(Quaternion a, Quaternion b, float t) {
  const double tb = dot(a, b) < 0.0f ? -t : t;
  return add(scaled(a, 1.0 - t), scaled(b, tb)).normalized();
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float total = angle(from, to);
  if (total == 0.0f) return to;
  const float step = std::max(std::min(maxDegreesDelta, total), total - 180.0f);
  return slerpUnclamped(from, to, step / total);
}

Quaternion Quaternion::inverse(Quaternion q) {
  const float sqr = dot(q, q);
  if (sqr == 0.0f) return identity();
  return scaled(conjugate(q), 1.0 / sqr);
}

float Quaternion::angle(Quaternion a, Quaternion b) {
  // atan2 of the relative rotation keeps precision for tiny angles, where acos(dot) has none.
  const Quaternion r = conjugate(a) * b;
  const float s = Vector3{r.x, r.y, r.z}.magnitude();
  return 2.0f * std::atan2(s, std::fabs(r.w)) * mathf::rad2Deg;
}

bool Quaternion::approximatelyEqual(Quaternion a, Quaternion b, float toleranceDegrees) {
  return angle(a, b) <= toleranceDegrees;
}

Quaternion Quaternion::normalized() const {
  const float n = length(*this);
  if (n < 1e-6f) return identity();
  return scaled(*this, 1.0 / n);
}

}  // namespace engine
