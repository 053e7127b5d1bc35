/*
 * Keeps the button in its resting state: start stores the anchored position, and each update
 * writes the default opacity again and, for a dynamic button, puts that position back.
 */
#include "game/player/FP_Button.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

CASA_REFLECT(FP_Button, "FP_Button") {
  t.field("myCanvas", &FP_Button::myCanvas);
  t.field("defaultAlpha", &FP_Button::defaultAlpha);
  t.field("activeAlpha", &FP_Button::activeAlpha);
  t.field("Interactable", &FP_Button::Interactable);
  t.field("Dynamic", &FP_Button::Dynamic);
}

void FP_Button::start() {
  if (auto* rect = getComponent<engine::RectTransform>()) restPosition = rect->anchoredPosition();
}

void FP_Button::update() {
  // Written each frame, so an opacity set elsewhere does not last.
  if (myCanvas) myCanvas->alpha = defaultAlpha;
  if (!Dynamic) return;
  if (auto* rect = getComponent<engine::RectTransform>()) rect->setAnchoredPosition(restPosition);
}
