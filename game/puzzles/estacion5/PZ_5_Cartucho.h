#pragma once

#include "engine/core/ref.h"
#include "game/interaction/IT_Interactivo.h"

class PZ_5_Arma;

// A shell: used once, it loads its shotgun for one shot, wherever the shotgun lies; a loaded
// shotgun leaves it where it is. The hand offers it only while the unloaded shotgun is held.
class PZ_5_Cartucho : public IT_Interactivo {
  CASA_TYPE(PZ_5_Cartucho, IT_Interactivo)

 public:
  static constexpr float volumenRecarga = 0.3f;

  engine::Ref<PZ_5_Arma> arma;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void update() override;

 protected:
  void start() override;
};
