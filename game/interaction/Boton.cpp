/*
 * Registers the record's four fields under the names scene data uses.
 */
#include "game/interaction/Boton.h"

CASA_REFLECT(Boton, "Boton") {
  t.field("nombreBoton", &Boton::nombreBoton);
  t.field("boton", &Boton::boton);
  t.field("accion", &Boton::accion);
  t.field("desactivarImagen", &Boton::desactivarImagen);
}
