#pragma once

#include "game/hud/UI_Boton.h"

// The claw machine's drop button: shown whenever the HUD switches it on.
class UI_Gancho : public UI_Boton {
  CASA_TYPE(UI_Gancho, UI_Boton)

 public:
  void onEnable() override;
};
