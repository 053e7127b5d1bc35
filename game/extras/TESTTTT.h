#pragma once

#include "engine/core/behaviour.h"

// Authoring tool that marks every object static or not. The engine keeps no static flag (its
// navigation and physics tell static objects by their bodies), so there is nothing to mark: each
// operation says so once.
class TESTTTT : public engine::Behaviour {
  CASA_TYPE(TESTTTT, engine::Behaviour)

 public:
  void Estaticos();
  void Rstaticos();
};
