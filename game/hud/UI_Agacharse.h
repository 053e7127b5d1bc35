#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/sprite.h"

class FP_Controller;

// The crouch toggle. It sets the controller's crouch flag itself, on the press only, and its
// picture follows only its own presses.
class UI_Agacharse : public engine::Behaviour, public engine::PointerDownHandler {
  CASA_TYPE(UI_Agacharse, engine::Behaviour)

 public:
  engine::Ref<FP_Controller> controlador;
  engine::Ref<engine::Image> imagen;
  std::shared_ptr<engine::Sprite> hombreParado;
  std::shared_ptr<engine::Sprite> hombreAgachado;

  void onEnable() override;
  void onPointerDown(const engine::PointerEventData& data) override;
};
