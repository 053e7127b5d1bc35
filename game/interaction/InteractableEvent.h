#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/scene_event.h"

// Raises its event once, in its start step: how scene data calls an operation at level start.
class InteractableEvent : public engine::Behaviour {
  CASA_TYPE(InteractableEvent, engine::Behaviour)

 public:
  engine::SceneEvent eventForInteraction;

  void start() override { eventForInteraction.invoke(); }
};
