#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/rect.h"

namespace engine {

class RenderTexture;
class World;

// What a camera clears before drawing. `nothing` keeps the last image: the colour buffer of a
// camera persists between frames.
CASA_ENUM(CameraClearFlags, skybox, solidColor, depth, nothing)

// A view into the world. Screen coordinates are pixels of the camera's target (the screen, or
// its target texture), origin bottom-left, y up; viewport coordinates are 0..1 over the
// camera's own rect. The z of a screen or viewport point is the distance in front of the
// camera along its forward axis.
class Camera : public Behaviour {
  CASA_TYPE(Camera, Behaviour)

 public:
  static constexpr const char* mainCameraTag = "MainCamera";

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in metres
  CameraClearFlags clearFlags = CameraClearFlags::skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
  int cullingMask = -1;               // bit per layer; -1 sees every layer
  float depth = 0.0f;                 // cameras draw in ascending depth, the last one on top
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // normalised viewport on the target
  std::shared_ptr<RenderTexture> targetTexture;

  // The first enabled camera on an active object tagged MainCamera, in search order.
  static Camera* main(World& world);
  // Enabled cameras on active objects, by ascending depth (ties in set-up order).
  static std::vector<Camera*> allCameras(World& world);

  bool seesLayer(int layer) const;

  // Size of the target the camera draws into, and of its own viewport on it.
  int targetWidth() const;
  int targetHeight() const;
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;
  Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  // z < 0 means behind the camera; x and y are then mirrored and must not be used.
  Vector3 worldToScreenPoint(Vector3 world) const;
  Vector3 worldToViewportPoint(Vector3 world) const;
  // z is the distance in front of the camera of the point wanted.
  Vector3 screenToWorldPoint(Vector3 screen) const;
  Vector3 viewportToWorldPoint(Vector3 viewport) const;
  Vector3 screenToViewportPoint(Vector3 screen) const;
  Vector3 viewportToScreenPoint(Vector3 viewport) const;
  // From the near plane through the point, unit direction.
  Ray screenPointToRay(Vector2 screen) const;
  Ray viewportPointToRay(Vector2 viewport) const;

  void awake() override;
  void onDestroy() override;
};

}  // namespace engine
