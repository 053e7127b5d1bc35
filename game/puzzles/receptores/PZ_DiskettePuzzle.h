#pragma once

#include "game/puzzles/receptores/PZ_Receptor.h"

// The disk drive: takes the diskette and opens.
class PZ_DiskettePuzzle : public PZ_Receptor {
  CASA_TYPE(PZ_DiskettePuzzle, PZ_Receptor)

 protected:
  bool ConsumirPieza() override;
  IT_PuertaBase::ClipSonidos Sonido() const override;
  bool ConAnimacion() const override { return true; }
};
