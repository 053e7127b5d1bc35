#pragma once

#include <cassert>
#include <cmath>

#include "engine/math/vector2.h"

namespace engine {

// Left-handed: x right, y up, z forward. Distances in metres.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  // Widening is lossless, so it is implicit; narrowing back to Vector2 is explicit.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT(google-explicit-constructor)
  constexpr explicit operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

  constexpr float operator[](int i) const {
    assert(i >= 0 && i < 3);
    return i == 0 ? x : (i == 1 ? y : z);
  }
  constexpr float& operator[](int i) {
    assert(i >= 0 && i < 3);
    return i == 0 ? x : (i == 1 ? y : z);
  }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
  friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
  friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr Vector3& operator/=(float s) { return *this = *this / s; }

  // Approximate on purpose: values reached by different float paths should compare equal.
  // Not transitive; use exact component compares where that matters.
  friend constexpr bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Zero for vectors too short to have a reliable direction.
  Vector3 normalized() const {
    const float m = magnitude();
    return m < 1e-5f ? zero() : *this / m;
  }
  void normalize() { *this = normalized(); }

  static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The usual formula; in these axes cross(right, up) == forward.
  static constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static constexpr Vector3 max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

  // Degrees in [0, 180]; 0 when either vector is too short to have a direction.
  static float angle(Vector3 from, Vector3 to);
  // Positive when from turns to `to` by a positive rotation about axis (forward -> right about up).
  static float signedAngle(Vector3 from, Vector3 to, Vector3 axis);

  static constexpr Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) {
    return lerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
  }
  // Turns the direction and lerps the length. A zero vector falls back to lerp; opposite
  // vectors turn about an axis perpendicular to a, preferring world up.
  static Vector3 slerp(Vector3 a, Vector3 b, float t);
  static Vector3 slerpUnclamped(Vector3 a, Vector3 b, float t);

  static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  // Turns by at most maxRadiansDelta and changes length by at most maxMagnitudeDelta, never
  // overshooting. Falls back to moveTowards when either vector is zero.
  static Vector3 rotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta);
  static Vector3 clampMagnitude(Vector3 v, float maxLength);

  // onNormal need not be unit; zero when it is zero.
  static Vector3 project(Vector3 v, Vector3 onNormal);
  static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal);
  // planeNormal must be unit.
  static constexpr Vector3 reflect(Vector3 direction, Vector3 planeNormal) {
    return direction - planeNormal * (2.0f * dot(planeNormal, direction));
  }
  // Makes normal unit and tangent unit and perpendicular to it. A zero normal becomes forward;
  // a tangent parallel to normal is replaced by world up (or right) made perpendicular.
  static void orthoNormalize(Vector3& normal, Vector3& tangent);
};

}  // namespace engine
