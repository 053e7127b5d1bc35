#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

// Each time it is switched on, puts the player where the target is; the rotation stays.
class TeleportToTarget : public engine::Behaviour {
  CASA_TYPE(TeleportToTarget, engine::Behaviour)

 public:
  engine::Ref<engine::Transform> teleportTarget;
  engine::Ref<engine::GameObject> thePlayer;

  void onEnable() override;
};
