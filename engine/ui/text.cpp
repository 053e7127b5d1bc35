/*
 * Registers the text's settings by name, with an operation that replaces the string.
 */
#include "engine/ui/text.h"

namespace engine {

CASA_REFLECT(Text, "Text") {
  t.field("text", &Text::text);
  t.field("fontSize", &Text::fontSize);
  t.field("fontStyle", &Text::fontStyle);
  t.field("alignment", &Text::alignment);
  t.field("lineSpacing", &Text::lineSpacing);
  t.op("SetText", &Text::setText);
}

}  // namespace engine
