/*
 * Pairs the power record's two members with names for reflection.
 */
#include "game/save/ES_Poder_Contenedor.h"

CASA_REFLECT(ES_Poder_Contenedor, "ES_Poder_Contenedor") {
  t.field("nombre", &ES_Poder_Contenedor::nombre);
  t.field("rareza", &ES_Poder_Contenedor::rareza);
}
