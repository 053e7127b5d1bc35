#pragma once

#include "engine/core/routine.h"
#include "game/interaction/IT_Recogible.h"

// The key behind a mirror. It spins where it lies until it is first used on, and opens the
// trunk without being used up.
class PZ_2_Llave : public IT_Recogible {
  CASA_TYPE(PZ_2_Llave, IT_Recogible)

 public:
  static constexpr float velocidadGiroLlave = 80;  // degrees per second

  bool Recogida() const { return recogida; }

  void Interaccionar(TipoAccion accion, bool seSolto) override;

 protected:
  void start() override;

 private:
  engine::Routine Girar();

  bool recogida = false;
};
