/*
 * Sets VisibleParaMano after the base start, so true stands.
 */
#include "game/puzzles/estacion2/PZ_2_Cabra.h"

CASA_REFLECT(PZ_2_Cabra, "PZ_2_Cabra") {}

void PZ_2_Cabra::start() {
  IT_Recogible::start();
  VisibleParaMano = true;
}
