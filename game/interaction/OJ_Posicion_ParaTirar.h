#pragma once

#include "engine/core/behaviour.h"

// Marks a throw point; the spawn registry collects these.
class OJ_Posicion_ParaTirar : public engine::Behaviour {
  CASA_TYPE(OJ_Posicion_ParaTirar, engine::Behaviour)
};
