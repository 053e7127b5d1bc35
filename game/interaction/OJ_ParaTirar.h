#pragma once

#include "game/interaction/IT_Recogible.h"

// A plain pick-up item with the hand icon on.
class OJ_ParaTirar : public IT_Recogible {
  CASA_TYPE(OJ_ParaTirar, IT_Recogible)

 public:
  void onEnable() override;
};
