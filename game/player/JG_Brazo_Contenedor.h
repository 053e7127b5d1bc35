#pragma once

#include <string>

#include "engine/core/reflection.h"

class IT_Recogible;

// An arm pose for one item (matched by identity) or for a kind of item (matched by the exact
// class of the sample item).
struct JG_Brazo_Contenedor {
  CASA_RECORD(JG_Brazo_Contenedor)

 public:
  std::string nombrePosicionAnimacion;
  engine::Ref<IT_Recogible> elemento;
};
