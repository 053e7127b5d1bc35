#pragma once

#include "game/hud/UI_Boton.h"

// The drop button: shown while the holder has something in either slot.
class UI_DejarCaer : public UI_Boton {
  CASA_TYPE(UI_DejarCaer, UI_Boton)

 public:
  void update() override;
};
