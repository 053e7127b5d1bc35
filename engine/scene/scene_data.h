#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/layers.h"
#include "engine/core/world.h"

namespace engine {

// A scene file read and checked: every type, field, value, reference, asset and template in it
// is known good before anything in the world changes, so a bad file fails cleanly.
class SceneData {
 public:
  // Caps far above any real scene (a few hundred objects in under 100 KB), so that a hostile or
  // runaway file fails with an error naming it instead of eating memory.
  static constexpr std::size_t maxFileBytes = std::size_t{16} << 20;  // a scene or template
  static constexpr std::size_t maxObjects = 100'000;
  static constexpr std::size_t maxTemplateInstances = 10'000;

  ~SceneData();
  SceneData(const SceneData&) = delete;
  SceneData& operator=(const SceneData&) = delete;

  // `fileName` names the file in messages. Layer names resolve against the file's own layer
  // table, or `layers` when it has none. Empty with `error` set on bad data.
  static std::unique_ptr<SceneData> parse(std::string_view json, std::string fileName,
                                          const LayerTable& layers, std::string& error);
  // content/scenes/NAME.json; false for a name that cannot be a scene file.
  static bool scenePath(std::string_view sceneName, std::filesystem::path& out);
  static bool exists(std::string_view sceneName);
  // Reads and parses content/scenes/NAME.json.
  static std::unique_ptr<SceneData> read(std::string_view sceneName, const LayerTable& layers,
                                         std::string& error);

  const std::string& fileName() const;

  // Replaces the loaded scenes with this one. Settings sections first: a failing one stops the
  // load and leaves the loaded scenes as they were. Then the old scenes unload, the objects are
  // built as one batch, world.sceneLoaded fires, and their set-up and enable steps run.
  Scene* activate(World& world, std::string sceneName, std::string& error) const;

 private:
  struct Impl;
  SceneData();
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
