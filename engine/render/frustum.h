#pragma once

#include <array>

#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace engine {

// A plane with its normal pointing to the inside: points with signedDistance >= 0 are in.
struct Plane {
  Vector3 normal = Vector3::up();
  float distance = 0.0f;

  constexpr float signedDistance(Vector3 p) const { return Vector3::dot(normal, p) + distance; }
};

// The six planes of a view volume, from a view-projection matrix (OpenGL clip convention).
struct Frustum {
  std::array<Plane, 6> planes;  // left, right, bottom, top, near, far

  static Frustum fromMatrix(const Matrix4x4& viewProjection);
  bool contains(Vector3 point) const;
  // Conservative: a box near a corner outside may still count as in; one inside never fails.
  bool intersects(const Bounds& box) const;
};

}  // namespace engine
