#pragma once

#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

// Calls onClick when clicked while it reacts.
class Button : public Selectable, public PointerClickHandler {
  CASA_TYPE(Button, Selectable)

 public:
  SceneEvent onClick;

  // As if clicked: does nothing unless the button reacts.
  void press();
  void onPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
