#pragma once

#include "engine/core/ref.h"
#include "engine/core/reflection.h"

class FP_Joystick;
class FP_Lookpad;
class FP_Button;

// The on-screen controls the player is steered with; any button may be left empty.
struct Inputs {
  CASA_RECORD(Inputs)

 public:
  engine::Ref<FP_Joystick> moveJoystick;
  engine::Ref<FP_Lookpad> lookPad;
  engine::Ref<FP_Button> runButton;
  engine::Ref<FP_Button> jumpButton;
  engine::Ref<FP_Button> crouchButton;
  engine::Ref<FP_Button> shotButton;
  engine::Ref<FP_Button> reloadButton;
};
