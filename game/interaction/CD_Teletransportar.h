#pragma once

#include "engine/core/ref.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Transform;
}
class JG_Jugador;
class UI_Conducto;

// A vent entrance: when the crawl button completes, the player is moved to `puntoFinal`.
class CD_Teletransportar : public IT_Interactivo {
  CASA_TYPE(CD_Teletransportar, IT_Interactivo)

 public:
  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::Transform> puntoFinal;
  engine::Ref<UI_Conducto> conducto;

  void Completado();

  void start() override;
};
