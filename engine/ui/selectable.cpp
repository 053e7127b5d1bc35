/*
 * Pointer events set the hover and press flags whether or not the control may react, so a derived
 * control must ask isInteractable before it acts.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

CASA_REFLECT(Selectable, "Selectable") {
  t.field("interactable", &Selectable::interactable);
  t.field("targetGraphic", &Selectable::targetGraphic);
  t.op("SetInteractable", &Selectable::setInteractable);
}

bool Selectable::isInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::effective(gameObject()).interactable;
}

void Selectable::onPointerDown(const PointerEventData&) { pressed_ = true; }
void Selectable::onPointerUp(const PointerEventData&) { pressed_ = false; }
void Selectable::onPointerEnter(const PointerEventData&) { hovered_ = true; }
void Selectable::onPointerExit(const PointerEventData&) { hovered_ = false; }

// Drops both flags, so a press or hover from before disabling does not show when the control is
// enabled again.
void Selectable::onDisable() { pressed_ = hovered_ = false; }

}  // namespace engine
