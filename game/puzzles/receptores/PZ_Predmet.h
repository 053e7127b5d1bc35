#pragma once

#include "game/puzzles/receptores/PZ_Receptor.h"

// The card reader: takes the station-1 diamond button; it has no delayed caption.
class PZ_Predmet : public PZ_Receptor {
  CASA_TYPE(PZ_Predmet, PZ_Receptor)

 public:
  PZ_Predmet();

 protected:
  bool ConsumirPieza() override;
  IT_PuertaBase::ClipSonidos Sonido() const override;
  bool ConAnimacion() const override { return true; }
  bool ConObservacionRetrasada() const override { return false; }
};
