#pragma once

#include "engine/core/reflection.h"

// Opacities of the movement stick.
struct AlphaControll {
  CASA_RECORD(AlphaControll)

 public:
  float idleAlpha = 0.5f;
  float pressedAlpha = 1.0f;
};
