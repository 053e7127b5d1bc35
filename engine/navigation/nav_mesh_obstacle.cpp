/*
 * Turns an obstacle component's fields and transform into the volume that the navigation mesh cuts
 * out. Enabling registers the component with the world's navigation service and disabling takes it
 * out again. placement() is the common base: movedSince() compares a fresh placement with the one
 * carved earlier, and volumeFor() grows a placement by the agent's size.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_runtime.h"
#include "engine/navigation/navigation_service.h"

namespace engine {

CASA_REFLECT(NavMeshObstacle, "NavMeshObstacle") {
  t.field("shape", &NavMeshObstacle::shape);
  t.field("center", &NavMeshObstacle::center);
  t.field("size", &NavMeshObstacle::size);
  t.field("radius", &NavMeshObstacle::radius);
  t.field("height", &NavMeshObstacle::height);
  t.field("carving", &NavMeshObstacle::carving);
  t.field("moveThreshold", &NavMeshObstacle::moveThreshold);
}

namespace {

// Keeps NaN and infinity out of the geometry; a NaN radius, for example, becomes the fallback 0.5.
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

Vector3 finiteOr(Vector3 v, Vector3 fallback) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) ? v : fallback;
}

Vector3 absolute(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

void NavMeshObstacle::onEnable() { NavigationService::of(world()).addObstacle(*this); }

void NavMeshObstacle::onDisable() {
  // Looks the service up without insisting on one, so disabling does nothing when the world has
  // none.
  if (auto* service = NavigationService::find(world())) service->removeObstacle(*this);
}

bool NavMeshObstacle::isCarving() const {
  const auto* service = NavigationService::find(world());
  return service && service->isCarving(*this);
}

NavMeshObstacle::Placement NavMeshObstacle::placement() const {
  const Transform& t = transform();
  // A mirrored object has a negative scale; the absolute value keeps the extents positive.
  const Vector3 scale = absolute(t.lossyScale());
  Placement p;
  p.center = t.transformPoint(finiteOr(center, Vector3::zero()));
  if (shape == NavMeshObstacleShape::box) {
    p.extents = Vector3::scale(absolute(finiteOr(size, Vector3::one())), scale) * 0.5f;
  } else {
    // A cylinder stays round under uneven scale by taking the larger horizontal factor: radius 0.5
    // with scale (2, 1, 3) gives 1.5.
    const float r = std::fabs(finiteOr(radius, 0.5f)) * std::max(scale.x, scale.z);
    p.extents = {r, std::fabs(finiteOr(height, 2.0f)) * scale.y * 0.5f, r};
  }
  // The tile cache turns boxes about the vertical only: keep the yaw of the object's forward.
  const Vector3 forward = t.forward();
  p.yawDegrees = std::atan2(forward.x, forward.z) * mathf::rad2Deg;
  return p;
}

bool NavMeshObstacle::movedSince(const Placement& carved) const {
  const Placement now = placement();
  // A negative threshold counts as 0, so the slightest change carves again.
  const float threshold = std::max(finiteOr(moveThreshold, 0.1f), 0.0f);
  if (Vector3::distance(now.center, carved.center) > threshold) return true;
  if ((now.extents - carved.extents).magnitude() > threshold) return true;
  if (shape == NavMeshObstacleShape::cylinder) return false;
  // A turn moves the far corner by about the angle times its distance from the centre.
  const float turn = std::fabs(mathf::deltaAngle(now.yawDegrees, carved.yawDegrees));
  // With half extents 3 and 4 the corner is 5 away; a 2 degree turn moves it about 0.17, past a
  // threshold of 0.1.
  const float reach = std::hypot(now.extents.x, now.extents.z);
  return turn * mathf::deg2Rad * reach > threshold;
}

NavObstacleVolume NavMeshObstacle::volumeFor(const Placement& p, const NavMeshSettings& s) const {
  // Grown by the agent radius sideways, and downwards by the agent height: a standing agent
  // whose head would touch the obstacle is inside it too.
  const float bottom = p.center.y - p.extents.y - s.agentHeight;
  const float top = p.center.y + p.extents.y + s.cellHeight;
  NavObstacleVolume v;
  v.box = shape == NavMeshObstacleShape::box;
  if (v.box) {
    v.center = {p.center.x, (bottom + top) * 0.5f, p.center.z};
    v.halfExtents = {p.extents.x + s.agentRadius, (top - bottom) * 0.5f,
                     p.extents.z + s.agentRadius};
    v.yawRadians = p.yawDegrees * mathf::deg2Rad;
  } else {
    // A cylinder is placed by its bottom disc, a box by its middle.
    v.center = {p.center.x, bottom, p.center.z};
    v.radius = p.extents.x + s.agentRadius;
    v.height = top - bottom;
  }
  return v;
}

}  // namespace engine
