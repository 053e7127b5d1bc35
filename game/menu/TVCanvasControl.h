#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class TV_Effect;

// Slider target for a television effect's resolution.
class TVCanvasControl : public engine::Behaviour {
  CASA_TYPE(TVCanvasControl, engine::Behaviour)

 public:
  engine::Ref<TV_Effect> _tv;

  void Resolution(float valor);
};
