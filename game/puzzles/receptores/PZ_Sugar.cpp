/*
 * Registers the sugar class for reflection, with no fields or ops of its own.
 */
#include "game/puzzles/receptores/PZ_Sugar.h"

CASA_REFLECT(PZ_Sugar, "PZ_Sugar") {}
