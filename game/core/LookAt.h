#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Faces its target every frame, world up as up.
class LookAt : public engine::Behaviour {
  CASA_TYPE(LookAt, engine::Behaviour)

 public:
  engine::Ref<engine::Transform> target;

  void update() override;
};
