#pragma once

#include <memory>
#include <string_view>

#include "engine/core/world.h"
#include "engine/scene/scene_load_operation.h"

namespace engine {

// Loads scenes by name from content/scenes/NAME.json, replacing the loaded scenes; kept
// objects stay. Modules that reset state per load subscribe to world.sceneLoaded, which fires
// after the new objects are built and before their set-up steps.
class SceneManager : public Service {
 public:
  explicit SceneManager(World& world) : world_(world) {}
  static SceneManager& of(World& world);

  // Now, in one call (tools, tests, the first scene of a run). False with the error logged;
  // the loaded scenes then stay.
  bool loadScene(std::string_view name);
  // Over the coming frames. An unknown name fails at once: the operation comes back done and
  // failed, with the error logged.
  std::shared_ptr<SceneLoadOperation> loadSceneAsync(std::string_view name);

 private:
  World& world_;
};

}  // namespace engine
