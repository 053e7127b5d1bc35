/*
 * Registers the type with no fields or operations.
 */
#include "game/core/Nombrar.h"

CASA_REFLECT(Nombrar, "Nombrar") {}
