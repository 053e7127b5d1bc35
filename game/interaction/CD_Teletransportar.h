#pragma once

#include "game/interaction/IT_Interactivo.h"

// A vent entrance. For now only its type, which the crawl button tests.
class CD_Teletransportar : public IT_Interactivo {
  CASA_TYPE(CD_Teletransportar, IT_Interactivo)
};
