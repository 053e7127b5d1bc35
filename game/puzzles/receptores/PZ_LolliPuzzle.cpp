/*
 * Gives PZ_Receptor the item to use up, a PZ_LolliStick, and the opening sound; the refusal, the
 * opening and the delayed caption run in the base class.
 */
#include "game/puzzles/receptores/PZ_LolliPuzzle.h"

#include "game/audio/Sonidos.h"
#include "game/puzzles/receptores/PZ_LolliStick.h"
#include "game/puzzles/salida/PZ_PuertaEstacion.h"

CASA_REFLECT(PZ_LolliPuzzle, "PZ_LolliPuzzle") {
  // The member is declared in PZ_Receptor, so its pointer has the base type until the cast.
  t.field("observacionBeforeDelay",
          static_cast<std::string PZ_LolliPuzzle::*>(&PZ_Receptor::observacionBeforeDelay));
}

bool PZ_LolliPuzzle::ConsumirPieza() { return PZ_PuertaEstacion::ConsumirPieza<PZ_LolliStick>(); }

IT_PuertaBase::ClipSonidos PZ_LolliPuzzle::Sonido() const { return &Sonidos::PlaceStickMMMM; }
