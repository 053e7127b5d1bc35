/*
 * Registers the two fields for reflection; there is no runtime logic.
 */
#include "game/extras/interChem.h"

CASA_REFLECT(interChem, "interChem") {
  t.field("isInRange", &interChem::isInRange);
  t.field("InteractAction", &interChem::InteractAction);
}
