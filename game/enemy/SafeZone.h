#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// A scripted moment: the player entering plays an animator state from its start.
class SafeZone : public engine::Behaviour {
  CASA_TYPE(SafeZone, engine::Behaviour)

 public:
  static constexpr const char* estadoPorDefecto = "SafeTP";

  engine::Ref<engine::Animator> myAnimator;
  std::string safeTP = estadoPorDefecto;

  void onTriggerEnter(engine::Collider& other) override;
};
