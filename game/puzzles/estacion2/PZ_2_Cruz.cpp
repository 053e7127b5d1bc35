/*
 * Leaves VisibleParaMano true once the base start has run.
 */
#include "game/puzzles/estacion2/PZ_2_Cruz.h"

CASA_REFLECT(PZ_2_Cruz, "PZ_2_Cruz") {}

void PZ_2_Cruz::start() {
  IT_Recogible::start();
  VisibleParaMano = true;
}
