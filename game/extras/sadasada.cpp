/*
 * Registers both lists for reflection and runs no logic itself.
 */
#include "game/extras/sadasada.h"

CASA_REFLECT(sadasada, "sadasada") {
  t.field("g1", &sadasada::g1);
  t.field("g2", &sadasada::g2);
}
