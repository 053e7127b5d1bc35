#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/ui/graphic.h"

namespace engine {

CASA_ENUM(TextAnchor, upperLeft, upperCenter, upperRight, middleLeft, middleCenter, middleRight,
          lowerLeft, lowerCenter, lowerRight)
CASA_ENUM(FontStyle, normal, bold, italic, boldAndItalic)

// A UTF-8 string drawn in the window's UI font inside its rect.
class Text : public Graphic {
  CASA_TYPE(Text, Graphic)

 public:
  std::string text;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::normal;
  TextAnchor alignment = TextAnchor::upperLeft;
  float lineSpacing = 1.0f;

  void setText(std::string value) { text = std::move(value); }
};

}  // namespace engine
