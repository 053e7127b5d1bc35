#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// A data-only sample: its impact effect is kept for scene data; contacts do nothing.
class ElectricShootBehaviour : public engine::Behaviour {
  CASA_TYPE(ElectricShootBehaviour, engine::Behaviour)

 public:
  engine::Ref<engine::GameObject> impactEffect;
};
