#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/scene_event.h"

// Raises its event at every entry of the player into its trigger.
class TrigEventDoor : public engine::Behaviour {
  CASA_TYPE(TrigEventDoor, engine::Behaviour)

 public:
  engine::SceneEvent eventForInteraction;

  void onTriggerEnter(engine::Collider& other) override;
};
