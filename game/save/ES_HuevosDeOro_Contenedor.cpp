/*
 * Pairs the egg record's two members with their names for reflection.
 */
#include "game/save/ES_HuevosDeOro_Contenedor.h"

CASA_REFLECT(ES_HuevosDeOro_Contenedor, "ES_HuevosDeOro_Contenedor") {
  t.field("nombre", &ES_HuevosDeOro_Contenedor::nombre);
  t.field("rareza", &ES_HuevosDeOro_Contenedor::rareza);
}
