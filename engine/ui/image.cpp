/*
 * Registers the image's scene fields and keeps its fill fraction in range, both when set and when
 * read.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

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
  // Scene data writes the field directly, past the clamp in setFillAmount, so reading clamps
  // again; NaN or infinity shows the whole image.
  return std::isfinite(fillAmount) ? mathf::clamp01(fillAmount) : 1.0f;
}

void Image::setFillAmount(float value) { fillAmount = mathf::clamp01(value); }

}  // namespace engine
