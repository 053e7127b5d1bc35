#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/scene_event.h"

// A data-only sample: its fields are kept for scene data and used by nothing.
class interChem : public engine::Behaviour {
  CASA_TYPE(interChem, engine::Behaviour)

 public:
  bool isInRange = false;
  engine::SceneEvent InteractAction;
};
