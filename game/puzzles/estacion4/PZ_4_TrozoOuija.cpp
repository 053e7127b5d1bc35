/*
 * Runs the pick-up's own start, then lets the hand offer the piece.
 */
#include "game/puzzles/estacion4/PZ_4_TrozoOuija.h"

CASA_REFLECT(PZ_4_TrozoOuija, "PZ_4_TrozoOuija") {}

void PZ_4_TrozoOuija::start() {
  IT_Recogible::start();
  VisibleParaMano = true;
}
