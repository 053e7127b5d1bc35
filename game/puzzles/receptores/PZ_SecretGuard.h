/*
 * Plugs one item and one sound into PZ_Receptor; it opens without an animation.
 */
#pragma once

#include "game/puzzles/receptores/PZ_Receptor.h"

// Takes the lollipop.
class PZ_SecretGuard : public PZ_Receptor {
  CASA_TYPE(PZ_SecretGuard, PZ_Receptor)

 protected:
  bool ConsumirPieza() override;
  IT_PuertaBase::ClipSonidos Sonido() const override;
};
