/*
 * Registers the type and turns VisibleParaMano on whenever the item is enabled.
 */
#include "game/interaction/OJ_ParaTirar.h"

CASA_REFLECT(OJ_ParaTirar, "OJ_ParaTirar") {}

void OJ_ParaTirar::onEnable() { VisibleParaMano = true; }
