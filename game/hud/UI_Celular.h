#pragma once

#include "engine/core/ref.h"
#include "game/hud/UI_Boton.h"

class PZ_1_Celular;

// The call button: shown while the cell phone is carried and its landline is still whole.
class UI_Celular : public UI_Boton {
  CASA_TYPE(UI_Celular, UI_Boton)

 public:
  // The level's cell phone; when the HUD does not name it, the one carried is read.
  engine::Ref<PZ_1_Celular> celular;

  void update() override;
};
