#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace engine {

// Shows a camera's target texture on this object: in a texture slot of its renderer's own
// material (a monitor in the scene) and on its raw image, if it has them. Scene files cannot
// name one render texture as both a camera's target and a material's texture, so this joins
// them; it follows the camera when its target texture is swapped.
class CameraFeed : public Behaviour {
  CASA_TYPE(CameraFeed, Behaviour)

 public:
  Ref<Camera> source;
  std::string property = "_MainTex";

  void start() override;
  void lateUpdate() override;

 private:
  bool reported_ = false;
};

}  // namespace engine
