#pragma once

#include "engine/core/ref.h"
#include "game/hud/UI_Boton.h"

class JG_Vision;

// The hand icon: shown while the object in view asks for it.
class UI_Mano : public UI_Boton {
  CASA_TYPE(UI_Mano, UI_Boton)

 public:
  engine::Ref<JG_Vision> vision;

  void update() override;
};
