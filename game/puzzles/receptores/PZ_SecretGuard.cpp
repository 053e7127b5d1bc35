/*
 * Gives PZ_Receptor the item to use up, a PZ_Lollipop, and the opening sound, the same PlaceLever
 * clip that PZ_LeverPuzzle uses.
 */
#include "game/puzzles/receptores/PZ_SecretGuard.h"

#include "game/audio/Sonidos.h"
#include "game/puzzles/receptores/PZ_Lollipop.h"
#include "game/puzzles/salida/PZ_PuertaEstacion.h"

CASA_REFLECT(PZ_SecretGuard, "PZ_SecretGuard") {
  // Registered per class because PZ_Receptor's own list omits it.
  t.field("observacionBeforeDelay",
          static_cast<std::string PZ_SecretGuard::*>(&PZ_Receptor::observacionBeforeDelay));
}

bool PZ_SecretGuard::ConsumirPieza() { return PZ_PuertaEstacion::ConsumirPieza<PZ_Lollipop>(); }

IT_PuertaBase::ClipSonidos PZ_SecretGuard::Sonido() const { return &Sonidos::PlaceLever; }
