#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Keeps the enemy's eyes turned towards a target.
class EN_Ojos : public engine::Behaviour {
  CASA_TYPE(EN_Ojos, engine::Behaviour)

 public:
  engine::Ref<engine::Transform> mirada;

  void update() override;
};
