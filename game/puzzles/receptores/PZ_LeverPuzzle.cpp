/*
 * Fits PZ_Receptor to one item: a PZ_Lever is used up, Sonidos::PlaceLever sounds, and the
 * locked-door text of PZ_1_Puerta is the starting refusal caption.
 */
#include "game/puzzles/receptores/PZ_LeverPuzzle.h"

#include "game/audio/Sonidos.h"
#include "game/puzzles/estacion1/PZ_1_Puerta.h"
#include "game/puzzles/receptores/PZ_Lever.h"
#include "game/puzzles/salida/PZ_PuertaEstacion.h"

CASA_REFLECT(PZ_LeverPuzzle, "PZ_LeverPuzzle") {
  // PZ_Receptor leaves this caption out of its own fields, so a receptor that shows it registers
  // it.
  t.field("observacionBeforeDelay",
          static_cast<std::string PZ_LeverPuzzle::*>(&PZ_Receptor::observacionBeforeDelay));
}

PZ_LeverPuzzle::PZ_LeverPuzzle() { observacion = PZ_1_Puerta::textoBloqueadaPredeterminado; }

bool PZ_LeverPuzzle::ConsumirPieza() { return PZ_PuertaEstacion::ConsumirPieza<PZ_Lever>(); }

IT_PuertaBase::ClipSonidos PZ_LeverPuzzle::Sonido() const { return &Sonidos::PlaceLever; }
