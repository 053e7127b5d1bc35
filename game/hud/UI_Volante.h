#pragma once

#include "engine/core/ref.h"
#include "game/hud/UI_Boton.h"

class JG_Vision;

// The steering button: shown while the view ray names the drone, held item or not.
class UI_Volante : public UI_Boton {
  CASA_TYPE(UI_Volante, UI_Boton)

 public:
  engine::Ref<JG_Vision> vision;

  void update() override;
};
