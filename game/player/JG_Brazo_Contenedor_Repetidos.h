#pragma once

#include <string>

#include "engine/core/reflection.h"

class IT_Recogible;

// Same shape as JG_Brazo_Contenedor; kept for scene data that names it.
struct JG_Brazo_Contenedor_Repetidos {
  CASA_RECORD(JG_Brazo_Contenedor_Repetidos)

 public:
  std::string nombrePosicionAnimacion;
  engine::Ref<IT_Recogible> elemento;
};
