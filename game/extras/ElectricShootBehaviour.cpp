/*
 * Registers impactEffect for the scene data and adds no behaviour.
 */
#include "game/extras/ElectricShootBehaviour.h"

CASA_REFLECT(ElectricShootBehaviour, "ElectricShootBehaviour") {
  t.field("impactEffect", &ElectricShootBehaviour::impactEffect);
}
