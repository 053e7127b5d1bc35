/*
 * Registers the stick class for reflection, with no fields or ops of its own.
 */
#include "game/puzzles/receptores/PZ_LolliStick.h"

CASA_REFLECT(PZ_LolliStick, "PZ_LolliStick") {}
