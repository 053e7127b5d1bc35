#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"

namespace engine {

// What a pointer is over: a UI graphic, or a 3D object's collider found by a ray from the
// main camera.
struct PointerHit {
  Ref<GameObject> object;
  Ref<Component> collider;  // 3D hits only
  Ref<Camera> camera;       // the camera the ray came from; empty for screen-space canvases
  Vector3 worldPosition;
  Vector3 worldNormal;
  float distance = 0.0f;
  Vector2 screenPosition;
  bool isUi = false;
};

}  // namespace engine
