#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "game/interaction/IT_Interactivo.h"

// The coin dispenser beside the claw machine: each use shakes it and throws out one coin.
class PZ_3_Maquina_Moneda : public IT_Interactivo {
  CASA_TYPE(PZ_3_Maquina_Moneda, IT_Interactivo)

 public:
  static constexpr double duracionVibracion = 1.5;
  static constexpr double pasoVibracion = 0.07;

  engine::Ref<engine::GameObject> monedaPlantilla;  // an inactive coin in the scene

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  bool LanzandoMoneda() const { return lanzandoMoneda; }

 protected:
  void onEnable() override;

 private:
  engine::Routine LanzarMoneda();
  void CrearMoneda();

  engine::Vector3 puntoSalidaMoneda{0, -0.16f, -0.75f};
  float velocidadSalidaMoneda = 2;
  float amplitudVibracion = 0.75f;
  bool lanzandoMoneda = false;
};
