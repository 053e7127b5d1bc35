#pragma once

#include "game/puzzles/receptores/PZ_Receptor.h"

// The caramel receptor: takes the sugar.
class PZ_CaramelPuzzle : public PZ_Receptor {
  CASA_TYPE(PZ_CaramelPuzzle, PZ_Receptor)

 protected:
  bool ConsumirPieza() override;
  IT_PuertaBase::ClipSonidos Sonido() const override;
};
