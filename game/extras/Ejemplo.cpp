/*
 * Runs the tagged-descendant search once at start if ObjetoPadre is set, and discards the result
 * on purpose.
 */
#include "game/extras/Ejemplo.h"

#include "game/core/ES_Jerarquia.h"

CASA_REFLECT(Ejemplo, "Ejemplo") {
  t.field("ObjetoPadre", &Ejemplo::ObjetoPadre);
  t.field("etiqueta", &Ejemplo::etiqueta);
}

void Ejemplo::start() {
  if (engine::Transform* padre = ObjetoPadre.get())
    (void)ES_Jerarquia::ObtenerHijosPorTag(*padre, etiqueta);
}
