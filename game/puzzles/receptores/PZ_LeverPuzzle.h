#pragma once

#include "game/puzzles/receptores/PZ_Receptor.h"

// The lever's socket: takes the lever.
class PZ_LeverPuzzle : public PZ_Receptor {
  CASA_TYPE(PZ_LeverPuzzle, PZ_Receptor)

 public:
  PZ_LeverPuzzle();

 protected:
  bool ConsumirPieza() override;
  IT_PuertaBase::ClipSonidos Sonido() const override;
};
