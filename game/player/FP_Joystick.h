#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/ui/pointer_handlers.h"
#include "game/player/AlphaControll.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine

// The on-screen movement stick: the knob follows the finger within dragRadius of the base's
// centre and slides back once released.
class FP_Joystick : public engine::Behaviour,
                    public engine::PointerDownHandler,
                    public engine::DragHandler,
                    public engine::PointerUpHandler {
  CASA_TYPE(FP_Joystick, engine::Behaviour)

 public:
  engine::Ref<engine::RectTransform> stick;
  float returnRate = 15;  // fraction of the offset per second
  float dragRadius = 65;  // canvas units
  AlphaControll colorAlpha;
  engine::Ref<engine::RectTransform> _canvas;

  // Nothing in the game listens; they are there for tools.
  engine::Event<FP_Joystick&, engine::Vector2> OnStartJoystickMovement;
  engine::Event<FP_Joystick&, engine::Vector2> OnJoystickMovement;
  engine::Event<FP_Joystick&> OnEndJoystickMovement;

  // (x, 0, y) of Coordinates.
  engine::Vector3 MoveInput() const;
  // The knob's offset over dragRadius, at most unit length.
  engine::Vector2 Coordinates() const;
  engine::Vector2 GetJoystickOffset(const engine::PointerEventData& data);
  bool IsPressed() const { return pressed; }
  void Enable(bool value) { joystickEnabled = value; }
  void Rotate(engine::Transform& target, float speed) const;
  // The knob back at the centre at once, so that no movement carries over.
  void ReseteaarJoystick();

  void start() override;
  void fixedUpdate() override;
  void onPointerDown(const engine::PointerEventData& data) override;
  void onDrag(const engine::PointerEventData& data) override;
  void onPointerUp(const engine::PointerEventData& data) override;

 private:
  engine::Vector2 StickOffset() const;
  void UpdateGroup();

  bool returnToCenter = false;
  bool pressed = false;
  bool joystickEnabled = true;
  engine::Vector3 worldPoint;
  engine::Vector2 stickOffset;
  engine::Ref<engine::CanvasGroup> canvasGroup;
};
