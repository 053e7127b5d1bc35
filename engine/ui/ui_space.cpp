/*
 * Converts points by casting a ray from the screen onto a box's plane, then taking the hit into
 * the box's local space. The containment test builds on the local conversion and that on the world
 * one; a failure at either step returns false and leaves the out parameter unwritten. The camera
 * passed in must suit the box's canvas, which is what cameraFor finds.
 */
#include "engine/ui/ui_space.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Far enough behind any screen-space element that the ray starts in front of all of them.
constexpr float kScreenRayStart = -100000.0f;

}  // namespace

Ray UiSpace::screenPointToRay(const Camera* camera, Vector2 screen) {
  if (camera) return camera->screenPointToRay(screen);
  return {{screen.x, screen.y, kScreenRayStart}, Vector3::forward()};
}

Vector3 UiSpace::worldToScreenPoint(const Camera* camera, Vector3 world) {
  return camera ? camera->worldToScreenPoint(world) : world;
}

bool UiSpace::screenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                 const Camera* camera, Vector3& world) {
  const Ray ray = screenPointToRay(camera, screen);
  const Transform& t = rect.transform();
  const Vector3 normal = t.forward();
  const float facing = Vector3::dot(ray.direction, normal);
  // Nearly parallel rays would make the division below blow up. Only the size of the dot product
  // is tested, so a box can also be hit from behind.
  if (std::fabs(facing) < 1e-6f) return false;
  // With no camera and an unrotated box at z 0 this is (0 + 100000) / 1 = 100000, which puts the
  // hit on the screen pixel at z 0.
  const float distance = Vector3::dot(t.position() - ray.origin, normal) / facing;
  if (!(distance >= 0.0f)) return false;
  world = ray.getPoint(distance);
  return true;
}

bool UiSpace::screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                 const Camera* camera, Vector2& local) {
  Vector3 world;
  if (!screenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
  const Vector3 p = rect.transform().inverseTransformPoint(world);
  // Non-finite coordinates are refused here, so callers can calculate with the result unchecked.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  local = {p.x, p.y};
  return true;
}

bool UiSpace::rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                           const Camera* camera) {
  Vector2 local;
  return screenPointToLocalPointInRectangle(rect, screen, camera, local) &&
         rect.rect().contains(local);
}

Rect UiSpace::screenRect(const RectTransform& rect, const Camera* camera) {
  const auto corners = rect.worldCorners();
  // Starts inside out so that the first corner sets both bounds. All four corners count, because
  // in a rotated box any of them may be the extreme one.
  Vector2 low{INFINITY, INFINITY};
  Vector2 high{-INFINITY, -INFINITY};
  for (const Vector3& c : corners) {
    const Vector3 s = worldToScreenPoint(camera, c);
    low = {std::min(low.x, s.x), std::min(low.y, s.y)};
    high = {std::max(high.x, s.x), std::max(high.y, s.y)};
  }
  return Rect::minMax(low.x, low.y, high.x, high.y);
}

Camera* UiSpace::cameraFor(const RectTransform& rect) {
  auto* canvas = rect.gameObject().getComponentInParent<Canvas>(true);
  // The root canvas decides, so a box under a nested canvas gets the root's camera.
  return canvas ? canvas->rootCanvas().eventCamera() : nullptr;
}

}  // namespace engine
