/*
 * Registers an arm pose name and the item it belongs to.
 */
#include "game/player/JG_Brazo_Contenedor.h"

#include "game/interaction/IT_Recogible.h"

CASA_REFLECT(JG_Brazo_Contenedor, "JG_Brazo_Contenedor") {
  t.field("nombrePosicionAnimacion", &JG_Brazo_Contenedor::nombrePosicionAnimacion);
  t.field("elemento", &JG_Brazo_Contenedor::elemento);
}
