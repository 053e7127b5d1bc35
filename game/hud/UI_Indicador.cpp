/*
 * Enabling the object shows the button, with no test here.
 */
#include "game/hud/UI_Indicador.h"

CASA_REFLECT(UI_Indicador, "UI_Indicador") {}

void UI_Indicador::onEnable() { Mostrar(true); }
