#pragma once

#include "game/hud/UI_Boton.h"

// The leave button: shown whenever the HUD switches it on.
class UI_Salir : public UI_Boton {
  CASA_TYPE(UI_Salir, UI_Boton)

 public:
  void onEnable() override;
};
