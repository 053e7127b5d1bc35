#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

// A static model of the arm (a child of the arm, off until chosen), picked by its object name.
struct JG_Brazo_Contenedor_Estaticos {
  CASA_RECORD(JG_Brazo_Contenedor_Estaticos)

 public:
  std::string nombrePosicionAnimacion;
  engine::Ref<engine::GameObject> objeto;
};
