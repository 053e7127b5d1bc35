/*
 * Gathers the scene's colliders into two parallel lists, then destroys those in the public one
 * when Limpiar is run.
 */
#include "game/enemy/encontrar.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

CASA_REFLECT(encontrar, "encontrar") {
  t.field("coll", &encontrar::coll);
  t.op("Encontrar", &encontrar::Encontrar);
  t.op("Limpiar", &encontrar::Limpiar);
}

void encontrar::Encontrar() {
  todos.clear();
  coll.clear();
  for (engine::Collider* c : world().findObjectsOfType<engine::Collider>(true)) {
    todos.emplace_back(c);
    // A collider of an inactive object leaves an empty slot, which keeps both lists aligned by
    // index and makes Limpiar pass it over.
    coll.emplace_back(c->gameObject().activeInHierarchy() ? c : nullptr);
  }
}

void encontrar::Limpiar() {
  for (const auto& c : coll)
    if (engine::Collider* collider = c.get()) world().destroy(*collider);
}
