#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Animator;
}

// Station 1's door: the diamond button opens it, and opening it solves the station.
class PZ_1_Puerta : public IT_Interactivo {
  CASA_TYPE(PZ_1_Puerta, IT_Interactivo)

 public:
  // Also shown by two receptors of the second exit door.
  static inline const std::string textoBloqueadaPredeterminado = "Parece que le falta un botón.";

  engine::Ref<engine::Animator> animator;

  void Abrir();
  bool Abierta() const { return abierta; }

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void update() override;

 private:
  bool abierta = false;
  std::string textoBloqueada = textoBloqueadaPredeterminado;
};
