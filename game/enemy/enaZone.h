#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/enemy/SafeZone.h"

// A scripted moment: the player entering switches an object on.
class enaZone : public engine::Behaviour {
  CASA_TYPE(enaZone, engine::Behaviour)

 public:
  engine::Ref<engine::GameObject> EnableyshiyObject;
  // Kept beside the safe zone's state name for the scene data; the zone plays nothing.
  std::string safeTP = SafeZone::estadoPorDefecto;

  void onTriggerEnter(engine::Collider& other) override;
};
