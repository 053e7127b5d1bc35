#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "game/interaction/IT_Interactivo.h"

// The gun case: the drone's key lifts its lid once and shows the shotgun inside. The component
// sits on the lid, hinged at its back edge; the key stays with the player.
class PZ_5_CajaArma : public IT_Interactivo {
  CASA_TYPE(PZ_5_CajaArma, IT_Interactivo)

 public:
  static constexpr float segundosApertura = 5.0f;
  static inline const engine::Vector3 angulosAbierta{-105, 0, 0};

  engine::Ref<engine::GameObject> escopeta;

  bool Abierta() const { return abierta; }

  void Interaccionar(TipoAccion accion, bool seSolto) override;

 protected:
  void start() override;

 private:
  engine::Routine Rotar();

  bool abierta = false;
  std::string observacionSinLlave = "Necesitas una llave para abrirla.";
};
