#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// A scripted moment: the player entering switches an object on.
class enaZone : public engine::Behaviour {
  CASA_TYPE(enaZone, engine::Behaviour)

 public:
  engine::Ref<engine::GameObject> EnableyshiyObject;

  void onTriggerEnter(engine::Collider& other) override;
};
