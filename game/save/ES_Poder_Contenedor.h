#pragma once

#include <string>

#include "engine/core/reflection.h"

// A power of the catalogue.
class ES_Poder_Contenedor {
  CASA_RECORD(ES_Poder_Contenedor)

 public:
  std::string nombre;
  int rareza = 0;
};
