#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

class PZ_4_Marcador;

// Station 4's lock: three dials against the code that the ouija board draws at each load.
class PZ_4_Puerta : public engine::Behaviour {
  CASA_TYPE(PZ_4_Puerta, engine::Behaviour)

 public:
  static constexpr float duracionDeslizamiento = 0.7f;
  static constexpr double pausaAntesDeGirar = 0.35;

  std::string codigo = "---";
  engine::Ref<PZ_4_Marcador> marcador1, marcador2, marcador3;
  engine::Ref<engine::Transform> marcador;
  engine::Vector3 posicionFinalMarcador;

  void ComprobarCodigo();
  bool Resuelto() const { return resuelto; }

 protected:
  void start() override;

 private:
  engine::Routine PuzleCompletado();

  bool resuelto = false;
};
