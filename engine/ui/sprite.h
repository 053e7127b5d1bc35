#pragma once

#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"
#include "engine/render/rect.h"
#include "engine/render/texture.h"

namespace engine {

// A rectangle of a texture in its pixels, with a pivot. Loading "textures/x.png" as a sprite
// gives the whole image.
class Sprite : public Asset {
 public:
  static const char* assetKind() { return "Sprite"; }

  // The whole texture when rect is empty; a rect reaching outside is clipped to it.
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect = {},
                                        Vector2 pivot = {0.5f, 0.5f});

  std::shared_ptr<Texture> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  Vector4 border;  // left, bottom, right, top in pixels, for sliced images

  // The rect in texture coordinates 0..1.
  Rect uvRect() const;
};

}  // namespace engine
