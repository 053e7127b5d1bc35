/*
 * Enabling the object is enough to show the button.
 */
#include "game/hud/UI_Salir.h"

CASA_REFLECT(UI_Salir, "UI_Salir") {}

void UI_Salir::onEnable() { Mostrar(true); }
