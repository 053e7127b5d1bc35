/*
 * Turns a collider's fields and its transform into a plain world-space Geometry, and answers ray,
 * containment, bounds and volume questions from that alone. geometryOf comes first; the functions
 * after it never go back to the component, so a Geometry is a snapshot that must be made again
 * when the collider or its transform changes. Bad sizes are replaced on the way in and flagged in
 * `repaired`. Nothing is shared between calls.
 */
#include "engine/physics/internal/geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"

namespace engine::physics_detail {
namespace {

constexpr float kMinSize = 1e-4f;

// Negative, infinite and NaN sizes become kMinSize and set the flag: -2 gives 0.0001, flagged.
// Zero is raised to the same size without the flag. The flag is never cleared here, so one bad
// field among several is enough.
float sane(float v, bool& repaired) {
  if (!std::isfinite(v) || v < 0.0f) {
    repaired = true;
    return kMinSize;
  }
  return std::max(v, kMinSize);
}

Vector3 absolute(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// For (2, 5, 3) and axis 1 this gives 3. The maximum starts at 0, so the scale must be
// non-negative, which absolute() sees to.
float maxOfOtherAxes(const Vector3& s, int axis) {
  float m = 0.0f;
  for (int i = 0; i < 3; ++i)
    if (i != axis) m = std::max(m, s[i]);
  return m;
}

// The height includes both caps. Radius 0.5 and height 2 leave a halfHeight of 0.5; with height
// 0.6 it is held at 0 and the capsule becomes a sphere of diameter 1.
void capsule(Geometry& g, float radius, float height, float radiusScale, float heightScale) {
  g.kind = ShapeKind::capsule;
  g.radius = sane(radius, g.repaired) * radiusScale;
  const float total = sane(height, g.repaired) * heightScale;
  g.halfHeight = std::max(total * 0.5f - g.radius, 0.0f);
}

Vector3 closestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
  const Vector3 ab = b - a;
  const float len2 = ab.sqrMagnitude();
  // A capsule squashed to a sphere has both ends in one place; returning here avoids dividing by
  // zero.
  if (len2 < 1e-12f) return a;
  const float t = std::clamp(Vector3::dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

// Solves the quadratic for a unit direction, so its leading factor is 1 and left out. From (-3, 0,
// 0) along +x at a unit sphere on the origin: b = -3, cc = 8, h = 1, so t = 2.
std::optional<RayResult> raySphere(const Vector3& c, float r, const Vector3& o, const Vector3& d,
                                   float maxDistance) {
  const Vector3 oc = o - c;
  const float b = Vector3::dot(oc, d);
  const float cc = oc.sqrMagnitude() - r * r;
  if (cc < 0.0f) return std::nullopt;  // inside
  const float h = b * b - cc;
  if (h < 0.0f) return std::nullopt;
  const float t = -b - std::sqrt(h);
  // A negative t means the sphere lies behind the origin.
  if (t < 0.0f || t > maxDistance) return std::nullopt;
  return RayResult{t, (o + d * t - c).normalized()};
}

// Works in the box's frame, narrowing the stretch of the ray that is inside all the slabs seen so
// far. With half extents of 1, from (-3, 0, 0) along +x: x gives 2 to 4, y and z only check the
// origin, and the hit is at 2 with normal (-1, 0, 0).
std::optional<RayResult> rayBox(const Geometry& g, const Vector3& o, const Vector3& d,
                                float maxDistance) {
  const Quaternion inv = Quaternion::inverse(g.rotation);
  const Vector3 lo = inv * (o - g.position);
  const Vector3 ld = inv * d;
  float tEnter = -INFINITY, tExit = INFINITY;
  int enterAxis = -1;
  float enterSign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float h = g.halfExtents[i];
    // A ray parallel to the slab never crosses its faces: it misses if it starts outside and is
    // not limited by this axis otherwise. This also avoids dividing by zero.
    if (std::fabs(ld[i]) < 1e-12f) {
      if (lo[i] < -h || lo[i] > h) return std::nullopt;
      continue;
    }
    float t0 = (-h - lo[i]) / ld[i];
    float t1 = (h - lo[i]) / ld[i];
    float sign = -1.0f;
    // Travelling toward the negative side, the ray meets the high face first, so the entry normal
    // is positive.
    if (t0 > t1) {
      std::swap(t0, t1);
      sign = 1.0f;
    }
    if (t0 > tEnter) {
      tEnter = t0;
      enterAxis = i;
      enterSign = sign;
    }
    tExit = std::min(tExit, t1);
    if (tEnter > tExit) return std::nullopt;
  }
  // A negative entry means the origin is inside or the box is behind. The axis stays -1 when the
  // direction is zero on all three axes.
  if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return std::nullopt;
  Vector3 n;
  n[enterAxis] = enterSign;
  return RayResult{tEnter, g.rotation * n};
}

// Tries the side as an infinite cylinder, then the caps as spheres.
std::optional<RayResult> rayCapsule(const Geometry& g, const Vector3& o, const Vector3& d,
                                    float maxDistance) {
  Vector3 a, b;
  g.segment(a, b);
  const float r = g.radius;
  if ((closestOnSegment(a, b, o) - o).sqrMagnitude() < r * r) return std::nullopt;
  const Vector3 ba = b - a, oa = o - a;
  const float baba = Vector3::dot(ba, ba);
  const float bard = Vector3::dot(ba, d);
  const float baoa = Vector3::dot(ba, oa);
  const float rdoa = Vector3::dot(d, oa);
  const float oaoa = Vector3::dot(oa, oa);
  const float qa = baba - bard * bard;
  std::optional<RayResult> best;
  // qa nears zero when the ray runs along the axis or the segment has no length; then only the
  // caps can be hit.
  if (qa > 1e-8f) {
    const float qb = baba * rdoa - baoa * bard;
    const float qc = baba * oaoa - baoa * baoa - r * r * baba;
    const float h = qb * qb - qa * qc;
    if (h >= 0.0f) {
      const float t = (-qb - std::sqrt(h)) / qa;
      const float y = baoa + t * bard;
      // y is the position along the axis times the segment's length, so 0 and baba are the cap
      // centres. Beyond them the hit belongs to a cap.
      if (y > 0.0f && y < baba && t >= 0.0f && t <= maxDistance) {
        const Vector3 p = o + d * t;
        best = RayResult{t, (p - closestOnSegment(a, b, p)).normalized()};
      }
    }
  }
  // The caps lie within the infinite cylinder, so a side hit between their centres cannot come
  // after a cap hit.
  if (best) return best;
  for (const Vector3& cap : {a, b}) {
    auto hit = raySphere(cap, r, o, d, maxDistance);
    if (hit && (!best || hit->distance < best->distance)) best = hit;
  }
  return best;
}

}  // namespace

Vector3 Geometry::axisDirection() const {
  Vector3 local;
  local[std::clamp(axis, 0, 2)] = 1.0f;
  return rotation * local;
}

void Geometry::segment(Vector3& a, Vector3& b) const {
  const Vector3 half = axisDirection() * halfHeight;
  a = position - half;
  b = position + half;
}

// The casts also match derived classes, so a subclass of BoxCollider counts as a box.
ColliderKind kindOf(const Collider& collider) {
  if (dynamic_cast<const CharacterController*>(&collider)) return ColliderKind::controller;
  if (dynamic_cast<const BoxCollider*>(&collider)) return ColliderKind::box;
  if (dynamic_cast<const SphereCollider*>(&collider)) return ColliderKind::sphere;
  if (dynamic_cast<const CapsuleCollider*>(&collider)) return ColliderKind::capsule;
  return ColliderKind::unknown;
}

bool geometryOf(const Collider& collider, Geometry& g) {
  return geometryOf(collider, kindOf(collider), g);
}

bool geometryOf(const Collider& collider, ColliderKind kind, Geometry& g) {
  const Transform& t = collider.transform();
  // Mirrored objects have negative scale; only its size matters here.
  const Vector3 scale = absolute(t.lossyScale());
  // Starts afresh, so a reused Geometry keeps no old `repaired` flag or sizes.
  g = Geometry{};
  g.position = t.transformPoint(collider.center);
  g.rotation = t.rotation();
  switch (kind) {
    case ColliderKind::controller: {
      const auto& cc = static_cast<const CharacterController&>(collider);
      g.rotation = Quaternion::identity();  // always upright
      g.axis = 1;
      capsule(g, cc.radius, cc.height, std::max(scale.x, scale.z), scale.y);
      return true;
    }
    case ColliderKind::box: {
      const auto& box = static_cast<const BoxCollider&>(collider);
      g.kind = ShapeKind::box;
      for (int i = 0; i < 3; ++i)
        g.halfExtents[i] = sane(box.size[i], g.repaired) * scale[i] * 0.5f;
      return true;
    }
    case ColliderKind::sphere: {
      const auto& sphere = static_cast<const SphereCollider&>(collider);
      g.kind = ShapeKind::sphere;
      // A sphere cannot be stretched, so the largest scale wins: radius 0.5 under (1, 2, 3)
      // becomes 1.5.
      g.radius = sane(sphere.radius, g.repaired) * std::max({scale.x, scale.y, scale.z});
      return true;
    }
    case ColliderKind::capsule: {
      const auto& cap = static_cast<const CapsuleCollider&>(collider);
      g.axis = cap.direction;
      // Must come before the scale is indexed by axis below.
      if (g.axis < 0 || g.axis > 2) {
        g.repaired = true;
        g.axis = 1;
      }
      capsule(g, cap.radius, cap.height, maxOfOtherAxes(scale, g.axis), scale[g.axis]);
      return true;
    }
    case ColliderKind::unknown:
      break;
  }
  return false;
}

// Strict comparisons: a point exactly on the surface is outside.
bool contains(const Geometry& g, const Vector3& p) {
  switch (g.kind) {
    case ShapeKind::box: {
      const Vector3 local = Quaternion::inverse(g.rotation) * (p - g.position);
      for (int i = 0; i < 3; ++i)
        if (std::fabs(local[i]) >= g.halfExtents[i]) return false;
      return true;
    }
    case ShapeKind::sphere:
      return (p - g.position).sqrMagnitude() < g.radius * g.radius;
    case ShapeKind::capsule: {
      Vector3 a, b;
      g.segment(a, b);
      return (closestOnSegment(a, b, p) - p).sqrMagnitude() < g.radius * g.radius;
    }
  }
  return false;
}

Bounds boundsOf(const Geometry& g) {
  switch (g.kind) {
    case ShapeKind::box: {
      Vector3 extents;
      const Vector3 axes[3] = {g.rotation * Vector3::right(), g.rotation * Vector3::up(),
                               g.rotation * Vector3::forward()};
      // Each rotated axis adds its reach along the world axes. A cube with half extents of 1
      // turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
      for (int i = 0; i < 3; ++i) extents = extents + absolute(axes[i]) * g.halfExtents[i];
      return Bounds(g.position, extents * 2.0f);
    }
    case ShapeKind::sphere:
      return Bounds(g.position, Vector3::one() * (2.0f * g.radius));
    case ShapeKind::capsule: {
      const Vector3 half = absolute(g.axisDirection()) * g.halfHeight;
      return Bounds(g.position, (half + Vector3::one() * g.radius) * 2.0f);
    }
  }
  return {};
}

float volumeOf(const Geometry& g) {
  constexpr float kPi = 3.14159265f;
  switch (g.kind) {
    case ShapeKind::box:
      return 8.0f * g.halfExtents.x * g.halfExtents.y * g.halfExtents.z;
    case ShapeKind::sphere:
      return 4.0f / 3.0f * kPi * g.radius * g.radius * g.radius;
    case ShapeKind::capsule:
      // One sphere for the two caps plus the cylinder between them: radius 1 and halfHeight 1 give
      // pi * (4/3 + 2), about 10.47.
      return kPi * g.radius * g.radius * (4.0f / 3.0f * g.radius + 2.0f * g.halfHeight);
  }
  return 0.0f;
}

std::optional<RayResult> intersectRay(const Geometry& g, const Vector3& origin,
                                      const Vector3& direction, float maxDistance) {
  switch (g.kind) {
    case ShapeKind::box:
      return rayBox(g, origin, direction, maxDistance);
    case ShapeKind::sphere:
      return raySphere(g.position, g.radius, origin, direction, maxDistance);
    case ShapeKind::capsule:
      return rayCapsule(g, origin, direction, maxDistance);
  }
  return std::nullopt;
}

}  // namespace engine::physics_detail
