#include "engine/ui/image.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

std::vector<std::pair<std::string, int>> EnumNames<ImageType>::get() {
  return {{"simple", static_cast<int>(ImageType::simple)},
          {"sliced", static_cast<int>(ImageType::sliced)},
          {"tiled", static_cast<int>(ImageType::tiled)},
          {"filled", static_cast<int>(ImageType::filled)}};
}

std::vector<std::pair<std::string, int>> EnumNames<FillMethod>::get() {
  return {{"horizontal", static_cast<int>(FillMethod::horizontal)},
          {"vertical", static_cast<int>(FillMethod::vertical)},
          {"radial90", static_cast<int>(FillMethod::radial90)},
          {"radial180", static_cast<int>(FillMethod::radial180)},
          {"radial360", static_cast<int>(FillMethod::radial360)}};
}

CASA_REFLECT(Image, "Image") {
  t.field("sprite", &Image::sprite);
  t.field("type", &Image::imageType);
  t.field("fillMethod", &Image::fillMethod);
  t.field("fillAmount", &Image::fillAmount);
  t.field("fillOrigin", &Image::fillOrigin);
  t.field("fillClockwise", &Image::fillClockwise);
  t.field("preserveAspect", &Image::preserveAspect);
  t.op("SetFillAmount", &Image::setFillAmount);
}

float Image::visibleFill() const {
  if (imageType != ImageType::filled) return 1.0f;
  return std::isfinite(fillAmount) ? mathf::clamp01(fillAmount) : 1.0f;
}

void Image::setFillAmount(float value) { fillAmount = mathf::clamp01(value); }

}  // namespace engine
