#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class World;

// Scene files carry sections of scene-wide settings ("layers", "physics", "navigation", ...).
// The module that owns a section registers a handler; the scene reader hands it the section's
// JSON text before the scene's objects are set up. A handler returns false with `error` set
// when the section is malformed, which fails the load.
class SceneSettings {
 public:
  using Handler =
      std::function<bool(World& world, std::string_view json, std::string& error)>;

  static void registerSection(std::string name, Handler handler);
  static const Handler* find(std::string_view name);
};

}  // namespace engine
