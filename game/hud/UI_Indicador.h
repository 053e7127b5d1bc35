#pragma once

#include "game/hud/UI_Boton.h"

// A device-control button (its action is scene data): shown whenever the HUD switches it on.
class UI_Indicador : public UI_Boton {
  CASA_TYPE(UI_Indicador, UI_Boton)

 public:
  void onEnable() override;
};
