/*
 * Registers the lollipop class for reflection, with no fields or ops of its own.
 */
#include "game/puzzles/receptores/PZ_Lollipop.h"

CASA_REFLECT(PZ_Lollipop, "PZ_Lollipop") {}
