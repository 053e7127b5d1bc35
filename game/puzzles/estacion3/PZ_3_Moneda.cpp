/*
 * Sets up the coin as a pickup and makes it visible to the hand.
 */
#include "game/puzzles/estacion3/PZ_3_Moneda.h"

CASA_REFLECT(PZ_3_Moneda, "PZ_3_Moneda") {}

void PZ_3_Moneda::start() {
  IT_Recogible::start();
  VisibleParaMano = true;
}
