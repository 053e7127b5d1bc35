#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Animator;
}

// Station 2's door: the goat from the trunk opens it, and opening it solves the station.
class PZ_2_Puerta : public IT_Interactivo {
  CASA_TYPE(PZ_2_Puerta, IT_Interactivo)

 public:
  engine::Ref<engine::GameObject> cabra;  // the figure shown on the door once it opens
  engine::Ref<engine::Animator> animator;

  void Abrir();
  bool Abierta() const { return abierta; }

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void update() override;

 private:
  bool abierta = false;
  std::string textoBloqueada = "Algo tiene que ir en el hueco de la puerta.";
};
