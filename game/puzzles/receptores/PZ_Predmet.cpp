/*
 * Fits PZ_Receptor to the PZ_1_BotonDiamante piece and the cardReaderOpen sound. It registers no
 * observacionBeforeDelay, since its ConObservacionRetrasada returns false and that caption is
 * never shown.
 */
#include "game/puzzles/receptores/PZ_Predmet.h"

#include "game/audio/Sonidos.h"
#include "game/puzzles/estacion1/PZ_1_BotonDiamante.h"
#include "game/puzzles/estacion1/PZ_1_Puerta.h"
#include "game/puzzles/salida/PZ_PuertaEstacion.h"

CASA_REFLECT(PZ_Predmet, "PZ_Predmet") {}

PZ_Predmet::PZ_Predmet() { observacion = PZ_1_Puerta::textoBloqueadaPredeterminado; }

bool PZ_Predmet::ConsumirPieza() { return PZ_PuertaEstacion::ConsumirPieza<PZ_1_BotonDiamante>(); }

IT_PuertaBase::ClipSonidos PZ_Predmet::Sonido() const { return &Sonidos::cardReaderOpen; }
