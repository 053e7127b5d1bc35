#pragma once

#include <string>

#include "engine/core/reflection.h"

// A golden egg of the catalogue.
class ES_HuevosDeOro_Contenedor {
  CASA_RECORD(ES_HuevosDeOro_Contenedor)

 public:
  std::string nombre;
  int rareza = 0;
};
