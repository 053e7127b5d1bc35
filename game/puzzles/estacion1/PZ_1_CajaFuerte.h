#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/interaction/IT_Interactivo.h"

// The safe: with the code note held it swings its door open once and reveals the diamond
// button. Its door is authored at local yaw 0.
class PZ_1_CajaFuerte : public IT_Interactivo {
  CASA_TYPE(PZ_1_CajaFuerte, IT_Interactivo)

 public:
  static constexpr double duracionApertura = 2.0;

  engine::Ref<engine::Transform> caja;
  engine::Ref<engine::GameObject> botonDeDiamante;
  float _grados = 0;

  bool Abierta() const { return abierta; }

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void update() override;

 private:
  engine::Routine Rotar();

  float velocidadApertura = 2;
  bool abierta = false;
  std::string textoBloqueada = "Necesitas la combinación.";
};
