#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/interaction/IT_Interactivo.h"

// A data-only sample: two lists of interactive objects that nothing reads.
class sadasada : public engine::Behaviour {
  CASA_TYPE(sadasada, engine::Behaviour)

 public:
  std::vector<engine::Ref<IT_Interactivo>> g1;
  std::vector<engine::Ref<IT_Interactivo>> g2;
};
