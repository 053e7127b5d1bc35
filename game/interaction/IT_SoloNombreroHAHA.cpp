/*
 * Registers the type with no fields or operations of its own.
 */
#include "game/interaction/IT_SoloNombreroHAHA.h"

CASA_REFLECT(IT_SoloNombreroHAHA, "IT_SoloNombreroHAHA") {}
