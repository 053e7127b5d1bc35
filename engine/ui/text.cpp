#include "engine/ui/text.h"

namespace engine {

std::vector<std::pair<std::string, int>> EnumNames<TextAnchor>::get() {
  return {{"upperLeft", static_cast<int>(TextAnchor::upperLeft)},
          {"upperCenter", static_cast<int>(TextAnchor::upperCenter)},
          {"upperRight", static_cast<int>(TextAnchor::upperRight)},
          {"middleLeft", static_cast<int>(TextAnchor::middleLeft)},
          {"middleCenter", static_cast<int>(TextAnchor::middleCenter)},
          {"middleRight", static_cast<int>(TextAnchor::middleRight)},
          {"lowerLeft", static_cast<int>(TextAnchor::lowerLeft)},
          {"lowerCenter", static_cast<int>(TextAnchor::lowerCenter)},
          {"lowerRight", static_cast<int>(TextAnchor::lowerRight)}};
}

std::vector<std::pair<std::string, int>> EnumNames<FontStyle>::get() {
  return {{"normal", static_cast<int>(FontStyle::normal)},
          {"bold", static_cast<int>(FontStyle::bold)},
          {"italic", static_cast<int>(FontStyle::italic)},
          {"boldAndItalic", static_cast<int>(FontStyle::boldAndItalic)}};
}

CASA_REFLECT(Text, "Text") {
  t.field("text", &Text::text);
  t.field("fontSize", &Text::fontSize);
  t.field("fontStyle", &Text::fontStyle);
  t.field("alignment", &Text::alignment);
  t.field("lineSpacing", &Text::lineSpacing);
  t.op("SetText", &Text::setText);
}

}  // namespace engine
