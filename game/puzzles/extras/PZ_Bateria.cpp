/*
 * Registers the battery type, which adds no reflected fields of its own.
 */
#include "game/puzzles/extras/PZ_Bateria.h"

CASA_REFLECT(PZ_Bateria, "PZ_Bateria") {}
