#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/player/Inputs.h"

// What the controller and the cameras read the on-screen controls through. An empty control
// reads as neutral.
class FP_Input : public engine::Behaviour {
  CASA_TYPE(FP_Input, engine::Behaviour)

 public:
  bool UseMobileInput = true;  // false: desktop axes and keys
  Inputs mobileInputs;

  engine::Vector3 MoveInput() const;
  engine::Vector2 LookInput() const;
  engine::Vector2 ShotInput() const;
  bool Shoot() const;
  bool Run() const;
  bool Crouch() const;
  bool Reload() const;
  bool Jump() const;

 private:
};
