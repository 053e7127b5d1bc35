#pragma once

#include <string>

#include "engine/core/behaviour.h"

// Authoring tool: names the children `nombre` + `separador` + 1, 2, ... in order.
class ED_Renombrar : public engine::Behaviour {
  CASA_TYPE(ED_Renombrar, engine::Behaviour)

 public:
  std::string nombre;
  std::string separador = "_";

  void Renombrar();
};
