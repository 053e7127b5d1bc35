/*
 * Registers the same two fields as JG_Brazo_Contenedor, but under this type's own name.
 */
#include "game/player/JG_Brazo_Contenedor_Repetidos.h"

#include "game/interaction/IT_Recogible.h"

CASA_REFLECT(JG_Brazo_Contenedor_Repetidos, "JG_Brazo_Contenedor_Repetidos") {
  t.field("nombrePosicionAnimacion", &JG_Brazo_Contenedor_Repetidos::nombrePosicionAnimacion);
  t.field("elemento", &JG_Brazo_Contenedor_Repetidos::elemento);
}
