#pragma once

#include "game/hud/UI_Boton.h"

// The cassette button: shown while a cassette is carried.
class UI_Casete : public UI_Boton {
  CASA_TYPE(UI_Casete, UI_Boton)

 public:
  void update() override;
};
