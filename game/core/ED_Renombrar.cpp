/*
 * Overwrites the names of the direct children, leaving deeper descendants alone. With `nombre`
 * "Silla" and the default separator, the first two become "Silla_1" and "Silla_2".
 */
#include "game/core/ED_Renombrar.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

CASA_REFLECT(ED_Renombrar, "ED_Renombrar") {
  t.field("nombre", &ED_Renombrar::nombre);
  t.field("separador", &ED_Renombrar::separador);
  t.op("Renombrar", &ED_Renombrar::Renombrar);
}

void ED_Renombrar::Renombrar() {
  const auto& hijos = transform().children();
  for (std::size_t i = 0; i < hijos.size(); ++i)
    hijos[i]->gameObject().name = nombre + separador + std::to_string(i + 1);
}
