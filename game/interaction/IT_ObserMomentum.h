#pragma once

#include <string>

#include "engine/core/routine.h"
#include "game/interaction/IT_Interactivo.h"

// A caption that shows itself `delay` seconds after the component is switched on; `delay` + 2
// seconds later the component switches itself off. It does nothing on actions.
class IT_ObserMomentum : public IT_Interactivo {
  CASA_TYPE(IT_ObserMomentum, IT_Interactivo)

 public:
  std::string observacion;
  float delay = 0;

  void onEnable() override;

 private:
  engine::Routine Mostrar();
  engine::Routine Apagar();
};
