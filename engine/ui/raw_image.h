#pragma once

#include <memory>

#include "engine/render/rect.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

// A texture shown as is (a render texture, a downloaded picture), through a uv window.
class RawImage : public Graphic {
  CASA_TYPE(RawImage, Graphic)

 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
