/*
 * Registers an arm pose name and the static model it goes with.
 */
#include "game/player/JG_Brazo_Contenedor_Estaticos.h"

CASA_REFLECT(JG_Brazo_Contenedor_Estaticos, "JG_Brazo_Contenedor_Estaticos") {
  t.field("nombrePosicionAnimacion", &JG_Brazo_Contenedor_Estaticos::nombrePosicionAnimacion);
  t.field("objeto", &JG_Brazo_Contenedor_Estaticos::objeto);
}
