#pragma once

#include "game/interaction/IT_Recogible.h"

// The key that the drone's magnet lifts; the gun case asks for exactly this type. Never used up.
class DR_Llave : public IT_Recogible {
  CASA_TYPE(DR_Llave, IT_Recogible)

 protected:
  void start() override;
};
