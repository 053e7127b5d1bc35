/*
 * Exposes the shadow's settings by name; UiSystem::drawList attaches the component to draw items.
 */
#include "engine/ui/shadow.h"

namespace engine {

CASA_REFLECT(Shadow, "Shadow") {
  t.field("effectColor", &Shadow::effectColor);
  t.field("effectDistance", &Shadow::effectDistance);
  t.field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

}  // namespace engine
