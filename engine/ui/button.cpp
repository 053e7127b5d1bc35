/*
 * Routes pointer clicks and direct presses through one interactable check before invoking the
 * event.
 */
#include "engine/ui/button.h"

namespace engine {

CASA_REFLECT(Button, "Button") {
  t.field("onClick", &Button::onClick);
  t.op("Press", &Button::press);
}

void Button::press() {
  if (isInteractable()) onClick.invoke();
}

void Button::onPointerClick(const PointerEventData&) { press(); }

}  // namespace engine
