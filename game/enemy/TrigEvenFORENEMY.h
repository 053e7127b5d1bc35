#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/scene_event.h"

// Fires its event when the enemy walks into it.
class TrigEvenFORENEMY : public engine::Behaviour {
  CASA_TYPE(TrigEvenFORENEMY, engine::Behaviour)

 public:
  engine::SceneEvent eventColli;

  void onTriggerEnter(engine::Collider& other) override;
};
