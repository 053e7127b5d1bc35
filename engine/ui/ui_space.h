#pragma once

#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/rect.h"

namespace engine {

class RectTransform;

// Conversions between screen pixels, world space and UI boxes. A null camera stands for a
// screen-space canvas, whose world positions are screen pixels.
class UiSpace {
 public:
  // Through the camera; with none, straight into the screen along +z.
  static Ray screenPointToRay(const Camera* camera, Vector2 screen);
  // z is the depth in front of the camera (negative behind it); with no camera the point
  // itself.
  static Vector3 worldToScreenPoint(const Camera* camera, Vector3 world);
  // Where the pointer's ray meets the box's plane; false when it runs parallel to it or the
  // plane is behind the camera.
  static bool screenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                 const Camera* camera, Vector3& world);
  // The same point in the box's local space (relative to its pivot).
  static bool screenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen,
                                                 const Camera* camera, Vector2& local);
  static bool rectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen,
                                           const Camera* camera);
  // The box's bounding rectangle on screen.
  static Rect screenRect(const RectTransform& rect, const Camera* camera);
  // The camera for a box: its canvas's event camera, or none for screen-space canvases.
  static Camera* cameraFor(const RectTransform& rect);
};

}  // namespace engine
