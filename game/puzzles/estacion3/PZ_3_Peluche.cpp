/*
 * Sets up the plush as a pickup and makes it visible to the hand.
 */
#include "game/puzzles/estacion3/PZ_3_Peluche.h"

CASA_REFLECT(PZ_3_Peluche, "PZ_3_Peluche") {
  t.field("posicionEnCaja", &PZ_3_Peluche::posicionEnCaja);
}

void PZ_3_Peluche::start() {
  IT_Recogible::start();
  VisibleParaMano = true;
}
