#pragma once

#include <optional>

#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Collider;
}

namespace engine::physics_detail {

enum class ShapeKind { box, sphere, capsule };

// Which collider class a component is; worked out once, since casts are not free.
enum class ColliderKind { box, sphere, capsule, controller, unknown };
ColliderKind kindOf(const Collider& collider);

// A collider's shape in world space, with the object's scale applied.
struct Geometry {
  ShapeKind kind = ShapeKind::box;
  Vector3 position;  // world centre of the shape
  Quaternion rotation;
  Vector3 halfExtents;      // box
  float radius = 0.0f;      // sphere, capsule
  float halfHeight = 0.0f;  // capsule: half the distance between the cap centres
  int axis = 1;             // capsule axis in the shape's frame
  bool repaired = false;    // a field held a negative or non-finite value

  Vector3 axisDirection() const;
  void segment(Vector3& a, Vector3& b) const;
};

// False for collider classes the physics module does not know.
bool geometryOf(const Collider& collider, Geometry& out);
bool geometryOf(const Collider& collider, ColliderKind kind, Geometry& out);
bool contains(const Geometry& g, const Vector3& point);
Bounds boundsOf(const Geometry& g);
float volumeOf(const Geometry& g);

struct RayResult {
  float distance;
  Vector3 normal;
};
// Entry hit of a ray with a unit direction; none when the origin is inside.
std::optional<RayResult> intersectRay(const Geometry& g, const Vector3& origin,
                                      const Vector3& direction, float maxDistance);

}  // namespace engine::physics_detail
