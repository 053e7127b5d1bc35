/*
 * Being enabled is the whole condition: onEnable shows the button.
 */
#include "game/hud/UI_Gancho.h"

CASA_REFLECT(UI_Gancho, "UI_Gancho") {}

void UI_Gancho::onEnable() { Mostrar(true); }
