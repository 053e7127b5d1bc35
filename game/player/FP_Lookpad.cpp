/*
 * Measures how far the finger moves between frames. Press and drag record positions, update turns
 * their difference into a speed, and LookInput multiplies it back by the frame time: 12 units in
 * 0.02 s are stored as 600 and read as 12.
 */
#include "game/player/FP_Lookpad.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"

CASA_REFLECT(FP_Lookpad, "FP_Lookpad") {}

engine::Vector2 FP_Lookpad::LookInput() const { return lookDelta * time().deltaTime(); }

void FP_Lookpad::start() {
  canvasGroup = getComponent<engine::CanvasGroup>();
  if (!canvasGroup) canvasGroup = &gameObject().addComponent<engine::CanvasGroup>();
  canvasGroup->alpha = 0.0f;
}

void FP_Lookpad::update() {
  const float dt = time().deltaTime();
  // A paused frame has no length: the finger's movement in it is dropped, not divided by 0.
  lookDelta = dt > 0.0f ? (pointerNow - pointerLast) / dt : engine::Vector2::zero();
  pointerLast = pointerNow;
}

void FP_Lookpad::onPointerDown(const engine::PointerEventData& data) {
  data.use();
  pressed = true;
  // Both points start at the touch, so landing far from the previous touch does not count as
  // movement.
  pointerLast = pointerNow = data.position;
}

void FP_Lookpad::onDrag(const engine::PointerEventData& data) {
  data.use();
  pointerNow = data.position;
}

void FP_Lookpad::onEndDrag(const engine::PointerEventData&) {
  lookDelta = engine::Vector2::zero();
  pressed = false;
}
