/*
 * Plugs one item and one sound into PZ_Receptor and keeps its defaults: no animation, a delayed
 * caption.
 */
#pragma once

#include "game/puzzles/receptores/PZ_Receptor.h"

// Takes the lollipop stick.
class PZ_LolliPuzzle : public PZ_Receptor {
  CASA_TYPE(PZ_LolliPuzzle, PZ_Receptor)

 protected:
  bool ConsumirPieza() override;
  IT_PuertaBase::ClipSonidos Sonido() const override;
};
