/*
 * Describes the skin record to reflection, giving each member the text name under which it is
 * known there.
 */
#include "game/save/ES_Skin_Contenedor.h"

CASA_REFLECT(ES_Skin_Contenedor, "ES_Skin_Contenedor") {
  t.field("nombre", &ES_Skin_Contenedor::nombre);
  t.field("descripcion", &ES_Skin_Contenedor::descripcion);
  t.field("rareza", &ES_Skin_Contenedor::rareza);
  t.field("textura", &ES_Skin_Contenedor::textura);
  t.field("probabilidad", &ES_Skin_Contenedor::probabilidad);
}
