#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/interaction/TipoAccion.h"

class JG_Jugador;
class JG_Vision;

// Connects the router's object-in-view actions to what the view ray sees.
class JG_Controlador : public engine::Behaviour {
  CASA_TYPE(JG_Controlador, engine::Behaviour)

 public:
  engine::Ref<JG_Jugador> jugador;
  engine::Ref<JG_Vision> vision;

  void Interaccionar(TipoAccion accion, bool seSolto);

  void start() override;
};
