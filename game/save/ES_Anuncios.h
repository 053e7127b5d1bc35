#pragma once

#include "engine/core/reflection.h"

// Saved advert setting: whether adverts are removed. The game serves none, so a new record
// says they are.
class ES_Anuncios {
  CASA_RECORD(ES_Anuncios)

 public:
  bool desactivados = true;
};
