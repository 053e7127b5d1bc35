#pragma once

#include "engine/core/ref.h"
#include "game/hud/UI_Boton.h"

class JG_Vision;

// The cross button: shown while the player looks at a mirror on the wall holding its own cross,
// in place of the hand, which that mirror hides.
class UI_Cruz : public UI_Boton {
  CASA_TYPE(UI_Cruz, UI_Boton)

 public:
  void awake() override;
  void update() override;

 private:
  engine::Ref<JG_Vision> visionJugador;
};
