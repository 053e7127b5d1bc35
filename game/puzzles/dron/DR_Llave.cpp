/*
 * Runs the base pick-up start, then turns VisibleParaMano on.
 */
#include "game/puzzles/dron/DR_Llave.h"

CASA_REFLECT(DR_Llave, "DR_Llave") {}

void DR_Llave::start() {
  IT_Recogible::start();
  VisibleParaMano = true;
}
