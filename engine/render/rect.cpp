/*
 * Registers the rectangle's four numbers as reflected fields.
 */
#include "engine/render/rect.h"

namespace engine {

CASA_REFLECT(Rect, "Rect") {
  t.field("x", &Rect::x);
  t.field("y", &Rect::y);
  t.field("width", &Rect::width);
  t.field("height", &Rect::height);
}

}  // namespace engine
