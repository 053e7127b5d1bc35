#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Closes the fraction t of the gap to the target's position and rotation at every physics step.
class SmoothMovement : public engine::Behaviour {
  CASA_TYPE(SmoothMovement, engine::Behaviour)

 public:
  engine::Ref<engine::Transform> target;
  float t = 0.1f;

  void fixedUpdate() override;
};
