/*
 * Registers the lever class for reflection, with no fields or ops of its own.
 */
#include "game/puzzles/receptores/PZ_Lever.h"

CASA_REFLECT(PZ_Lever, "PZ_Lever") {}
