/*
 * Turns a camera's fields and transform into matrices, pixel rectangles and conversions between
 * world, viewport and screen points. Nothing is cached: fields are read again on use and pass
 * through lensOf or pixelRect, which replace unusable values, so matrices and point conversions
 * agree. Viewport points run from 0 to 1 across the pixel rectangle, screen points are pixels of
 * the whole target, and z in both is the depth along the view axis.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine {

CASA_REFLECT(Camera, "Camera") {
  t.field("fieldOfView", &Camera::fieldOfView);
  t.field("nearClipPlane", &Camera::nearClipPlane);
  t.field("farClipPlane", &Camera::farClipPlane);
  t.field("orthographic", &Camera::orthographic);
  t.field("orthographicSize", &Camera::orthographicSize);
  t.field("clearFlags", &Camera::clearFlags);
  t.field("backgroundColor", &Camera::backgroundColor);
  t.field("cullingMask", &Camera::cullingMask);
  t.field("depth", &Camera::depth);
  t.field("rect", &Camera::rect);
  t.field("targetTexture", &Camera::targetTexture);
}

namespace {

// Scene data may hold nonsense; projections use these sane values instead.
struct Lens {
  float nearPlane;
  float farPlane;
  float tanHalfFov;
  float halfHeight;  // orthographic
};

// The finite tests come first because std::max can pass NaN on. Near 5 with far 2 gives far 5.001;
// a field of view of 180 becomes 179, short of the 90 degree half angle where the tangent blows
// up.
Lens lensOf(const Camera& c) {
  Lens l{};
  l.nearPlane = std::isfinite(c.nearClipPlane) ? std::max(c.nearClipPlane, 0.001f) : 0.3f;
  l.farPlane = std::isfinite(c.farClipPlane) ? std::max(c.farClipPlane, l.nearPlane + 0.001f)
                                             : l.nearPlane + 1000.0f;
  const float fov =
      std::isfinite(c.fieldOfView) ? mathf::clamp(c.fieldOfView, 0.01f, 179.0f) : 60.0f;
  l.tanHalfFov = std::tan(fov * mathf::deg2Rad * 0.5f);
  l.halfHeight =
      std::isfinite(c.orthographicSize) && c.orthographicSize > 0.0f ? c.orthographicSize : 5.0f;
  return l;
}

}  // namespace

Camera* Camera::main(World& world) {
  // Set-up cameras are known to the render system: with one candidate the world's order
  // cannot matter. Several (or none yet set up) take the search in the world's order.
  if (const auto* system = world.findService<RenderSystem>()) {
    Camera* only = nullptr;
    if (system->countTagged(mainCameraTag, only) == 1) return only;
  }
  Camera* found = nullptr;
  world.forEachObject(
      [&](GameObject& go) {
        if (!go.compareTag(mainCameraTag)) return true;
        for (auto* cam : go.getComponents<Camera>())
          if (cam->enabled()) {
            // Returning false ends the walk at the first enabled camera; a tagged object with none
            // lets it go on, and no match at all leaves null.
            found = cam;
            return false;
          }
        return true;
      },
      false);
  return found;
}

std::vector<Camera*> Camera::allCameras(World& world) { return RenderSystem::of(world).cameras(); }

void Camera::awake() { RenderSystem::of(world()).addCamera(*this); }

void Camera::onDestroy() {
  if (auto* system = world().findService<RenderSystem>()) system->removeCamera(*this);
}

bool Camera::seesLayer(int layer) const {
  // Shifting a 32-bit value by a negative count or by 32 and more is undefined, hence the range
  // test. A mask of 5, binary 101, shows layers 0 and 2 but not 1.
  if (layer < 0 || layer > 31) return false;
  return (static_cast<std::uint32_t>(cullingMask) >> layer) & 1u;
}

int Camera::targetWidth() const {
  if (targetTexture && !targetTexture->empty()) return targetTexture->width();
  return Screen::of(world()).width();
}

int Camera::targetHeight() const {
  if (targetTexture && !targetTexture->empty()) return targetTexture->height();
  return Screen::of(world()).height();
}

// Clamps the edges, not the size, so a rectangle that hangs off the target is cut instead of
// moved. With x -0.25 and width 0.5 on a target 800 wide the edges are 0 and 200. A negative width
// gives size 0.
Rect Camera::pixelRect() const {
  auto unit = [](float v) { return std::isfinite(v) ? mathf::clamp01(v) : 0.0f; };
  const float x0 = unit(rect.x), y0 = unit(rect.y);
  const float x1 = std::max(x0, unit(rect.x + rect.width));
  const float y1 = std::max(y0, unit(rect.y + rect.height));
  const auto w = static_cast<float>(targetWidth());
  const auto h = static_cast<float>(targetHeight());
  return Rect::minMax(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::pixelWidth() const { return mathf::roundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return mathf::roundToInt(pixelRect().height); }

float Camera::aspect() const {
  const Rect r = pixelRect();
  // An empty rectangle gives 1, so the conversions never divide by a zero aspect because of it.
  return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // The scale is fixed at one, so the object's own scale does not stretch the view.
  return Matrix4x4::trs(transform().position(), transform().rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  const Lens l = lensOf(*this);
  const float a = aspect();
  if (orthographic)
    return Matrix4x4::orthographic(-l.halfHeight * a, l.halfHeight * a, -l.halfHeight, l.halfHeight,
                                   l.nearPlane, l.farPlane);
  const float fov = 2.0f * std::atan(l.tanHalfFov) * mathf::rad2Deg;
  return Matrix4x4::perspective(fov, a, l.nearPlane, l.farPlane);
}

// With a half-angle tangent of 1 and aspect 2, the camera-space point (2, 1, 4) gives (0.625,
// 0.625, 4). Behind a perspective camera z is negative and x and y come out mirrored, so callers
// need to look at z first.
Vector3 Camera::worldToViewportPoint(Vector3 world) const {
  const Vector3 v = Quaternion::inverse(transform().rotation()) * (world - transform().position());
  const Lens l = lensOf(*this);
  const float a = aspect();
  if (orthographic)
    return {0.5f + v.x / (2.0f * l.halfHeight * a), 0.5f + v.y / (2.0f * l.halfHeight), v.z};
  // A point in the camera's own plane has no projection; push it just off the plane.
  const float z = std::fabs(v.z) < 1e-6f ? std::copysign(1e-6f, v.z) : v.z;
  return {0.5f + v.x / (2.0f * z * l.tanHalfFov * a), 0.5f + v.y / (2.0f * z * l.tanHalfFov), v.z};
}

Vector3 Camera::viewportToWorldPoint(Vector3 viewport) const {
  const Lens l = lensOf(*this);
  const float a = aspect();
  // Half the view's height at this depth: constant when orthographic, growing with z in
  // perspective, where z 0 gives the camera's position for any x and y.
  const float halfH = orthographic ? l.halfHeight : viewport.z * l.tanHalfFov;
  const Vector3 local{(viewport.x - 0.5f) * 2.0f * halfH * a, (viewport.y - 0.5f) * 2.0f * halfH,
                      viewport.z};
  return transform().position() + transform().rotation() * local;
}

Vector3 Camera::viewportToScreenPoint(Vector3 viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screen) const {
  const Rect r = pixelRect();
  return {r.width > 0.0f ? (screen.x - r.x) / r.width : 0.0f,
          r.height > 0.0f ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
  return viewportToScreenPoint(worldToViewportPoint(world));
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
  return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::viewportPointToRay(Vector2 viewport) const {
  const Lens l = lensOf(*this);
  // The ray starts on the near plane because in perspective a start at depth 0 would equal the
  // camera's position and leave no direction to normalise.
  const Vector3 start = viewportToWorldPoint({viewport.x, viewport.y, l.nearPlane});
  if (orthographic) return {start, transform().forward()};
  return {start, (start - transform().position()).normalized()};
}

Ray Camera::screenPointToRay(Vector2 screen) const {
  const Vector3 v = screenToViewportPoint(Vector3(screen));
  // Only x and y go on; viewportPointToRay sets the depth itself.
  return viewportPointToRay({v.x, v.y});
}

}  // namespace engine
