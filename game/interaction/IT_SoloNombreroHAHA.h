#pragma once

#include "game/interaction/IT_Interactivo.h"

// Only a name for the view ray to show.
class IT_SoloNombreroHAHA : public IT_Interactivo {
  CASA_TYPE(IT_SoloNombreroHAHA, IT_Interactivo)
};
