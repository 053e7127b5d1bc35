/*
 * Box arithmetic for growing, containment, overlap, nearest-point and ray queries. Corners are
 * worked out from center and extents on demand, and growing to take in a point or box goes through
 * setMinMax, which turns corners back into that form.
 */
#pragma once

#include <cmath>
#include <utility>

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

// An axis-aligned box by centre and half-size. Extents are never negative.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  // Takes the full size, not the half: a size of (2, 4, 6) is stored as extents (1, 2, 3).
  constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}
  static constexpr Bounds minMax(Vector3 min, Vector3 max) {
    Bounds b;
    b.setMinMax(min, max);
    return b;
  }

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  // lo must not exceed hi on any axis, as nothing here sorts them. On one axis, 1 and 5 give
  // centre 3 and extent 2.
  constexpr void setMinMax(Vector3 lo, Vector3 hi) {
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
  }

  constexpr void encapsulate(Vector3 p) {
    setMinMax(Vector3::min(min(), p), Vector3::max(max(), p));
  }
  constexpr void encapsulate(const Bounds& b) {
    setMinMax(Vector3::min(min(), b.min()), Vector3::max(max(), b.max()));
  }
  // The amount is added to the full size, so expand(2) moves each face out by 1.
  constexpr void expand(float amount) { extents += Vector3::one() * (amount * 0.5f); }

  // Edges count as inside for both.
  constexpr bool contains(Vector3 p) const {
    const Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  constexpr bool intersects(const Bounds& b) const {
    const Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
    return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z &&
           hi.z >= blo.z;
  }
  // The point of the box nearest to p (p itself when inside).
  constexpr Vector3 closestPoint(Vector3 p) const {
    // Clamps each axis: with a box from 1 to 5, 9 becomes 5 and -2 becomes 1.
    return Vector3::max(min(), Vector3::min(max(), p));
  }
  float sqrDistance(Vector3 p) const { return (closestPoint(p) - p).sqrMagnitude(); }

  // Slab test; distance 0 when the origin is inside.
  bool intersectRay(const Ray& ray, float& distance) const {
    // Starting at 0 drops whatever lies behind the origin and yields 0 from inside.
    float tMin = 0.0f;
    float tMax = INFINITY;
    const Vector3 lo = min(), hi = max();
    for (int axis = 0; axis < 3; ++axis) {
      const float o = ray.origin[axis], d = ray.direction[axis];
      // Nearly parallel to this slab, so dividing would be useless: the origin is either between
      // the two planes or the ray misses.
      if (std::fabs(d) < 1e-12f) {
        if (o < lo[axis] || o > hi[axis]) return false;
        continue;
      }
      float t0 = (lo[axis] - o) / d, t1 = (hi[axis] - o) / d;
      // A negative direction meets the far plane first.
      if (t0 > t1) std::swap(t0, t1);
      tMin = t0 > tMin ? t0 : tMin;
      tMax = t1 < tMax ? t1 : tMax;
      // The ray must be inside all slabs at once. If x allows 1 to 5 and y allows 6 to 8, tMin is
      // 6, tMax is 5, and it misses.
      if (tMin > tMax) return false;
    }
    // Measured in multiples of ray.direction, and left untouched on a miss.
    distance = tMin;
    return true;
  }
};

}  // namespace engine
