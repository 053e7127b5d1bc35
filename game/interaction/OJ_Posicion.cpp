/*
 * Ties a spawn point to the object placed on it: ObtenerPosicion records the object and
 * Interaccionar later switches it on.
 */
#include "game/interaction/OJ_Posicion.h"

#include "engine/core/game_object.h"
#include "game/interaction/IT_Recogible.h"

CASA_REFLECT(OJ_Posicion, "OJ_Posicion") {
  t.field("grupo", &OJ_Posicion::grupo);
  t.field("interactivoActivar", &OJ_Posicion::interactivoActivar);
  t.op("Interaccionar", &OJ_Posicion::Interaccionar);
}

engine::Transform& OJ_Posicion::ObtenerPosicion(IT_Interactivo* objeto) {
  // A spot remembers one object, so this replaces any set before.
  interactivoActivar = objeto;
  return transform();
}

void OJ_Posicion::Interaccionar() {
  IT_Interactivo* objeto = interactivoActivar.get();
  if (!objeto) return;
  // Objects of other types have no held or used-up state and are switched on without this test.
  if (const auto* item = dynamic_cast<const IT_Recogible*>(objeto)) {
    if (item->Recogido() || item->Suprimido()) return;
  }
  objeto->gameObject().setActive(true);
}
