/*
 * Makes the receptor use up a PZ_Diskette and names the sound that goes with it.
 */
#include "game/puzzles/receptores/PZ_DiskettePuzzle.h"

#include "game/audio/Sonidos.h"
#include "game/puzzles/receptores/PZ_Diskette.h"
#include "game/puzzles/salida/PZ_PuertaEstacion.h"

CASA_REFLECT(PZ_DiskettePuzzle, "PZ_DiskettePuzzle") {
  t.field("observacionBeforeDelay",
          static_cast<std::string PZ_DiskettePuzzle::*>(&PZ_Receptor::observacionBeforeDelay));
}

bool PZ_DiskettePuzzle::ConsumirPieza() { return PZ_PuertaEstacion::ConsumirPieza<PZ_Diskette>(); }

IT_PuertaBase::ClipSonidos PZ_DiskettePuzzle::Sonido() const { return &Sonidos::PlaceLever; }
