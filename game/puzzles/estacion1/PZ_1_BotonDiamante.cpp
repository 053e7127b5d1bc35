/*
 * Turns VisibleParaMano on whenever the object is enabled.
 */
#include "game/puzzles/estacion1/PZ_1_BotonDiamante.h"

CASA_REFLECT(PZ_1_BotonDiamante, "PZ_1_BotonDiamante") {}

void PZ_1_BotonDiamante::onEnable() { VisibleParaMano = true; }
