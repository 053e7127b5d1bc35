#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/interaction/Boton.h"
#include "game/interaction/TipoAccion.h"

class UI_Observacion;

// The HUD hub: switches the action buttons' objects on and off by action set. Each button
// shows or hides its own image by its own test.
class UI_Canvas : public engine::Behaviour {
  CASA_TYPE(UI_Canvas, engine::Behaviour)

 public:
  static inline engine::Ref<UI_Canvas> canvas;

  std::vector<Boton> botones;
  engine::Ref<UI_Observacion> observacion;

  void DesactivarBotones();
  // Switches on every button whose action is in the set; with `desactivarBotones` the others
  // go off first, without it the set only adds buttons.
  void ActivarBotones(const std::vector<TipoAccion>& acciones, bool desactivarBotones);

  void awake() override;
  void start() override;
};
