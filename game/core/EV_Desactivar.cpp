/*
 * Registers `Desactivarse` by name, so bound calls can deactivate the owning object.
 */
#include "game/core/EV_Desactivar.h"

#include "engine/core/game_object.h"

CASA_REFLECT(EV_Desactivar, "EV_Desactivar") { t.op("Desactivarse", &EV_Desactivar::Desactivarse); }

void EV_Desactivar::Desactivarse() { gameObject().setActive(false); }
