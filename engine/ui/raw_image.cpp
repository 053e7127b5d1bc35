/*
 * Registers the texture and uv window as scene fields.
 */
#include "engine/ui/raw_image.h"

namespace engine {

CASA_REFLECT(RawImage, "RawImage") {
  t.field("texture", &RawImage::texture);
  t.field("uvRect", &RawImage::uvRect);
}

}  // namespace engine
