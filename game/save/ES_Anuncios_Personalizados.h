#pragma once

#include "engine/core/reflection.h"

// Saved consent to personalised adverts, as answered on the privacy panel.
class ES_Anuncios_Personalizados {
  CASA_RECORD(ES_Anuncios_Personalizados)

 public:
  bool activado = true;
};
