#pragma once

#include "engine/core/ref.h"
#include "game/hud/UI_Boton.h"

class JG_Vision;

// The hide button: shown while a hiding place is in view.
class UI_Entrar : public UI_Boton {
  CASA_TYPE(UI_Entrar, UI_Boton)

 public:
  void awake() override;
  void update() override;

 private:
  engine::Ref<JG_Vision> visionJugador;
};
