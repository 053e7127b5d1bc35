#pragma once

#include "game/hud/UI_Boton.h"

// The fire button: shown while the item in hand is the shotgun with a shell loaded.
class UI_Disparar : public UI_Boton {
  CASA_TYPE(UI_Disparar, UI_Boton)

 public:
  void update() override;
};
