/*
 * Fills in what PZ_Receptor leaves to this class: the piece to use up and the sound.
 */
#include "game/puzzles/receptores/PZ_CaramelPuzzle.h"

#include "game/audio/Sonidos.h"
#include "game/puzzles/receptores/PZ_Sugar.h"
#include "game/puzzles/salida/PZ_PuertaEstacion.h"

CASA_REFLECT(PZ_CaramelPuzzle, "PZ_CaramelPuzzle") {
  t.field("observacionBeforeDelay",
          static_cast<std::string PZ_CaramelPuzzle::*>(&PZ_Receptor::observacionBeforeDelay));
}

bool PZ_CaramelPuzzle::ConsumirPieza() { return PZ_PuertaEstacion::ConsumirPieza<PZ_Sugar>(); }

IT_PuertaBase::ClipSonidos PZ_CaramelPuzzle::Sonido() const { return &Sonidos::SugarShakee; }
