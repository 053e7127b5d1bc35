/*
 * Runs the base pick-up start, then turns VisibleParaMano on.
 */
#include "game/puzzles/estacion1/PZ_1_Codigo.h"

CASA_REFLECT(PZ_1_Codigo, "PZ_1_Codigo") {}

void PZ_1_Codigo::start() {
  IT_Recogible::start();
  VisibleParaMano = true;
}
