#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
class CanvasGroup;
}

// The invisible look area: the finger's movement over it turns the view.
class FP_Lookpad : public engine::Behaviour,
                   public engine::PointerDownHandler,
                   public engine::DragHandler,
                   public engine::EndDragHandler {
  CASA_TYPE(FP_Lookpad, engine::Behaviour)

 public:
  // The pointer movement of this frame, in screen units.
  engine::Vector2 LookInput() const;
  bool IsPressed() const { return pressed; }

  void start() override;
  void update() override;
  void onPointerDown(const engine::PointerEventData& data) override;
  void onDrag(const engine::PointerEventData& data) override;
  void onEndDrag(const engine::PointerEventData& data) override;

 private:
  engine::Vector2 lookDelta;  // screen units per second
  engine::Vector2 pointerLast;
  engine::Vector2 pointerNow;
  bool pressed = false;
  engine::Ref<engine::CanvasGroup> canvasGroup;
};
