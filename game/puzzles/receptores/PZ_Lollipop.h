/*
 * A pickup matched by its exact class: a subclass would not open PZ_SecretGuard.
 */
#pragma once

#include "game/interaction/IT_Recogible.h"

// The lollipop.
class PZ_Lollipop : public IT_Recogible {
  CASA_TYPE(PZ_Lollipop, IT_Recogible)

 public:
  void onEnable() override { VisibleParaMano = true; }
};
