/*
 * Looks the loader up by type on each call, so no reference to it has to survive a scene change.
 * `quien` goes into the error text and does not affect the load.
 */
#include "game/core/ES_Escenas.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "game/core/ES_EscenaCargando.h"

void ES_Escenas::Cargar(engine::World& world, const std::string& escena, const std::string& quien) {
  if (auto* cargador = world.findObjectOfType<ES_EscenaCargando>()) {
    cargador->CargarEscenaAsyncronica(escena);
    return;
  }
  engine::Log::error(quien + ": the scene has no ES_EscenaCargando to load '" + escena +
                     "'; loading it without the panel");
  engine::SceneManager::of(world).loadSceneAsync(escena);
}
