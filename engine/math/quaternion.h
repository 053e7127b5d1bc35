#pragma once

#include "engine/math/vector3.h"

namespace engine {

// A rotation, expected to be unit length. Angles are in degrees. A positive angle about an axis
// turns clockwise when looking from the axis' positive end toward the origin, so a positive yaw
// turns forward toward right and a positive pitch turns forward toward down.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion identity() { return {}; }

  // Roll about z first, then pitch about x, then yaw about y: Qy(y) * Qx(x) * Qz(z).
  static Quaternion euler(float x, float y, float z);
  static Quaternion euler(Vector3 angles) { return euler(angles.x, angles.y, angles.z); }
  // Each angle in [0, 360). At pitch +-90 yaw and roll share one degree of freedom; it is
  // returned entirely as yaw with roll 0.
  Vector3 eulerAngles() const;

  // Identity when axis is zero; axis need not be unit.
  static Quaternion angleAxis(float degrees, Vector3 axis);
  // degrees in [0, 360] such that angleAxis(degrees, axis) reproduces this quaternion (not
  // merely its rotation); axis is right for the identity.
  void toAngleAxis(float& degrees, Vector3& axis) const;

  // Turns local forward onto forward with local up as close to up as possible. Identity for a
  // zero forward. When forward is parallel to up (or up is zero) the result is the shortest
  // turn from world forward, e.g. a pure pitch when looking straight up or down.
  static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
  // Shortest turn from one direction to another; 180 degrees about world up (or right, when
  // from is vertical) for opposite directions; identity when either is zero.
  static Quaternion fromToRotation(Vector3 from, Vector3 to);

  // Interpolations take the shorter arc. The clamped forms clamp t to [0, 1].
  static Quaternion slerp(Quaternion a, Quaternion b, float t);
  static Quaternion slerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion lerp(Quaternion a, Quaternion b, float t);
  static Quaternion lerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns by at most maxDegreesDelta without overshooting; a negative delta turns away, no
  // further than 180 degrees from to.
  static Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  static Quaternion inverse(Quaternion q);
  // Degrees in [0, 180] between the two rotations.
  static float angle(Quaternion a, Quaternion b);
  static constexpr float dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // True when the rotations differ by at most toleranceDegrees.
  static bool approximatelyEqual(Quaternion a, Quaternion b, float toleranceDegrees);

  // Identity when too short to normalise.
  Quaternion normalized() const;
  void normalize() { *this = normalized(); }

  // a * b applies b first, then a.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  constexpr Quaternion& operator*=(Quaternion o) { return *this = *this * o; }
  // Rotates v; q must be unit.
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::cross(u, t);
  }

  // Same rotation within about 0.16 degrees; q and -q are equal. Assumes unit quaternions.
  friend constexpr bool operator==(Quaternion a, Quaternion b) {
    const float d = dot(a, b);
    return (d < 0.0f ? -d : d) > 1.0f - 1e-6f;
  }
};

}  // namespace engine
