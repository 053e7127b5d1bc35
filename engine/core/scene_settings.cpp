#include "engine/core/scene_settings.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, SceneSettings::Handler, std::less<>>& handlers() {
  static std::map<std::string, SceneSettings::Handler, std::less<>> h;
  return h;
}
}  // namespace

void SceneSettings::registerSection(std::string name, Handler handler) {
  handlers()[std::move(name)] = std::move(handler);
}

const SceneSettings::Handler* SceneSettings::find(std::string_view name) {
  auto it = handlers().find(name);
  return it == handlers().end() ? nullptr : &it->second;
}

}  // namespace engine
