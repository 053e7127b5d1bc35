/*
 * Converts a finger on the screen into a movement vector, with the knob's own anchored position as
 * the value the input is read from. The pointer handlers place the knob and limit it to
 * dragRadius, Coordinates scales that position to at most unit length, and fixedUpdate slides it
 * home after release. Input therefore fades out with the slide instead of stopping at pointer up;
 * ReseteaarJoystick cuts it at once.
 */
#include "game/player/FP_Joystick.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_space.h"

CASA_REFLECT(FP_Joystick, "FP_Joystick") {
  t.field("stick", &FP_Joystick::stick);
  t.field("returnRate", &FP_Joystick::returnRate);
  t.field("dragRadius", &FP_Joystick::dragRadius);
  t.field("colorAlpha", &FP_Joystick::colorAlpha);
  t.field("_canvas", &FP_Joystick::_canvas);
  t.op("ReseteaarJoystick", &FP_Joystick::ReseteaarJoystick);
  t.op("Enable", &FP_Joystick::Enable);
}

engine::Vector3 FP_Joystick::MoveInput() const {
  const engine::Vector2 c = Coordinates();
  return {c.x, 0.0f, c.y};
}

engine::Vector2 FP_Joystick::Coordinates() const {
  const engine::Vector2 offset = StickOffset();
  // With a radius of 65, a knob at (39, 0) reads (0.6, 0) and one at (0, 65) reads (0, 1). A
  // radius of 0 takes the other branch, so nothing is divided by it.
  if (offset.magnitude() < dragRadius) return offset / dragRadius;
  return offset.normalized();
}

engine::Vector2 FP_Joystick::StickOffset() const {
  return stick ? stick->anchoredPosition() : engine::Vector2::zero();
}

engine::Vector2 FP_Joystick::GetJoystickOffset(const engine::PointerEventData& data) {
  if (!stick) return engine::Vector2::zero();
  engine::RectTransform* area = _canvas ? _canvas.get() : getComponent<engine::RectTransform>();
  // A point that cannot be projected leaves the knob where it was.
  if (area && engine::UiSpace::screenPointToWorldPointInRectangle(
                  *area, data.position, data.pressEventCamera(), worldPoint))
    stick->transform().setPosition(worldPoint);
  // Read back after the world-space move so that the limit applies in canvas units: with radius
  // 65, (0, 130) becomes (0, 65).
  engine::Vector2 offset = stick->anchoredPosition();
  if (offset.magnitude() > dragRadius) {
    // A negative radius would throw the knob to the opposite side, so it counts as 0.
    offset = offset.normalized() * std::max(dragRadius, 0.0f);
    stick->setAnchoredPosition(offset);
  }
  return offset;
}

void FP_Joystick::Rotate(engine::Transform& target, float speed) const {
  const engine::Vector2 c = Coordinates();
  // A zero vector gives no direction to face, so the target keeps its rotation.
  if (c == engine::Vector2::zero()) return;
  const engine::Quaternion look = engine::Quaternion::lookRotation({c.x, 0.0f, c.y});
  target.setRotation(
      engine::Quaternion::slerp(target.rotation(), look, speed * time().deltaTime()));
}

void FP_Joystick::ReseteaarJoystick() {
  if (stick) stick->setAnchoredPosition(engine::Vector2::zero());
}

void FP_Joystick::start() {
  returnToCenter = true;
  canvasGroup = getComponent<engine::CanvasGroup>();
  if (!canvasGroup) canvasGroup = &gameObject().addComponent<engine::CanvasGroup>();
  engine::RectTransform::of(gameObject()).setPivot({0.5f, 0.5f});
  if (!stick) {
    logError("no stick; it gives no input");
    return;
  }
  if (!_canvas) logError("no _canvas; touches are placed on the stick's own base");
  // anchoredPosition is measured against the parent, so it is an offset from this base only while
  // the stick is its direct child.
  if (stick->transform().parent() != &transform()) stick->transform().setParent(&transform());
}

void FP_Joystick::fixedUpdate() {
  if (returnToCenter && stick) {
    const engine::Vector2 offset = stick->anchoredPosition();
    if (offset.magnitude() > engine::mathf::epsilon) {
      // Clamped so that a large rate lands on the centre instead of swinging past it.
      const float fraction = engine::mathf::clamp01(returnRate * time().deltaTime());
      // At rate 15 and a 0.02 s step the fraction is 0.3, so an offset of 65 shrinks to 45.5, then
      // 31.85.
      stick->setAnchoredPosition(offset - offset * fraction);
    } else {
      returnToCenter = false;
    }
  }
  UpdateGroup();
}

void FP_Joystick::UpdateGroup() {
  if (!canvasGroup) return;
  canvasGroup->alpha =
      joystickEnabled ? (pressed ? colorAlpha.pressedAlpha : colorAlpha.idleAlpha) : 0.0f;
  canvasGroup->blocksRaycasts = joystickEnabled;
  canvasGroup->interactable = joystickEnabled;
}

void FP_Joystick::onPointerDown(const engine::PointerEventData& data) {
  // Stops fixedUpdate from pulling the knob out from under the finger.
  returnToCenter = false;
  pressed = true;
  stickOffset = GetJoystickOffset(data);
  if (stick) stick->setAnchoredPosition(stickOffset);
  OnStartJoystickMovement(*this, Coordinates());
}

void FP_Joystick::onDrag(const engine::PointerEventData& data) {
  stickOffset = GetJoystickOffset(data);
  if (stick) stick->setAnchoredPosition(stickOffset);
  OnJoystickMovement(*this, Coordinates());
}

void FP_Joystick::onPointerUp(const engine::PointerEventData&) {
  // Only flags change here; the knob has not moved yet when the event fires.
  returnToCenter = true;
  pressed = false;
  OnEndJoystickMovement(*this);
}
