#pragma once

#include "game/save/ES_Datos_Controlador.h"

// A skin won in the chest, handed on to the skin preview.
struct ES_Skin_Ganada {
  int index = 0;
  ES_Datos_Controlador::TipoSkin tipoSkin = ES_Datos_Controlador::TipoSkin::Gorro;
};
