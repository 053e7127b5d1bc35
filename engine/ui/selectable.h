#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

// Base of the controls: whether it reacts, and the pointer's hover and press on it. A control
// reacts while it is interactable, enabled, active and every canvas group above lets it.
class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
  CASA_TYPE(Selectable, Behaviour)

 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;

  bool isInteractable() const;
  bool isPressed() const { return pressed_; }
  bool isHighlighted() const { return hovered_; }
  void setInteractable(bool value) { interactable = value; }

  void onPointerDown(const PointerEventData& data) override;
  void onPointerUp(const PointerEventData& data) override;
  void onPointerEnter(const PointerEventData& data) override;
  void onPointerExit(const PointerEventData& data) override;
  void onDisable() override;

 private:
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace engine
