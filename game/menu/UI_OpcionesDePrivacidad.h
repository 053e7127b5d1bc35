#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The privacy-options panel: accepting or declining personalised adverts saves the answer and
// hides the panel.
class UI_OpcionesDePrivacidad : public engine::Behaviour {
  CASA_TYPE(UI_OpcionesDePrivacidad, engine::Behaviour)

 public:
  engine::Ref<engine::GameObject> panelOpcionesDePrivacidad;

  void Activar_OpcionesDePrivacidad();
  void Desactivar_OpcionesDePrivacidad();
  void Boton_Aceptar();
  void Boton_Rechazar();

 private:
  void Responder(bool activado);
  void MostrarPanel(bool visible);
};
