/*
 * Loads scenes by name, either within the call or through an operation handed to the world to
 * advance. One manager serves each world, created on first request.
 */
#include "engine/scene/scene_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene_data.h"

namespace engine {

SceneManager& SceneManager::of(World& world) {
  if (auto* s = world.findService<SceneManager>()) return *s;
  return world.addService(std::make_unique<SceneManager>(world));
}

bool SceneManager::loadScene(std::string_view name) {
  std::string error;
  auto data = SceneData::read(name, world_.layers(), error);
  if (!data || !data->activate(world_, std::string(name), error)) {
    Log::error(error);
    return false;
  }
  return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(std::string_view name) {
  auto operation = std::make_shared<SceneLoadOperation>(std::string(name));
  // The failed operation is never queued, and its `completed` event fires before the caller can
  // subscribe.
  if (!SceneData::exists(name)) {
    operation->fail("no scene named '" + std::string(name) + "'");
    return operation;
  }
  world_.addAsync(operation);
  return operation;
}

}  // namespace engine
