#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

CASA_ENUM(ImageType, simple, sliced, tiled, filled)
CASA_ENUM(FillMethod, horizontal, vertical, radial90, radial180, radial360)

// A sprite (or plain colour when it has none) stretched over its rect. A filled image shows
// only `fillAmount` of itself, growing from `fillOrigin` (0 = left/bottom edge or the first
// corner, counting clockwise).
class Image : public Graphic {
  CASA_TYPE(Image, Graphic)

 public:
  std::shared_ptr<Sprite> sprite;
  ImageType imageType = ImageType::simple;  // "type" in scene data
  FillMethod fillMethod = FillMethod::radial360;
  float fillAmount = 1.0f;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  // fillAmount within 0..1; 1 unless the image is filled.
  float visibleFill() const;
  void setFillAmount(float value);
};

}  // namespace engine
