#pragma once

#include "game/interaction/IT_Recogible.h"

// A piece of the ouija board, spread over the house; carried to the board it completes one
// fragment.
class PZ_4_TrozoOuija : public IT_Recogible {
  CASA_TYPE(PZ_4_TrozoOuija, IT_Recogible)

 public:
  int numeroTrozo = 0;  // written by the board at its start

 protected:
  void start() override;
};
