/*
 * Renames a list of objects by position.
 */
#include "game/core/Nombrar2.h"

CASA_REFLECT(Nombrar2, "Nombrar2") {
  t.field("nombre", &Nombrar2::nombre);
  t.field("objetos", &Nombrar2::objetos);
  t.op("Nomrar_", &Nombrar2::Nomrar_);
}

void Nombrar2::Nomrar_() {
  // An empty slot still uses up its number: with the second of three unset, the names end in 1 and
  // 3.
  for (std::size_t i = 0; i < objetos.size(); ++i)
    if (engine::GameObject* o = objetos[i].get()) o->name = nombre + std::to_string(i + 1);
}
