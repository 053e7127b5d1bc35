#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class CanvasGroup;
}

// The control set's button. It takes no pointer input, so it never reports a press or a
// movement; it only keeps its opacity (and, when dynamic, its place).
class FP_Button : public engine::Behaviour {
  CASA_TYPE(FP_Button, engine::Behaviour)

 public:
  engine::Ref<engine::CanvasGroup> myCanvas;
  float defaultAlpha = 0.5f;
  float activeAlpha = 1.0f;
  bool Interactable = true;
  bool Dynamic = false;

  bool IsHeld() const { return held; }
  bool IsToggled() const { return toggled; }
  bool IsClicked() const { return clicked; }
  bool IsReleased() const { return released; }
  // Pointer movement of this frame, in screen units.
  engine::Vector2 MoveDelta() const { return pointerSpeed; }

  void start() override;
  void update() override;

 private:
  bool held = false;
  bool toggled = false;
  bool clicked = false;
  bool released = false;
  engine::Vector2 pointerLast;
  engine::Vector2 pointerNow;
  engine::Vector2 pointerSpeed;
  engine::Vector2 restPosition;
};
