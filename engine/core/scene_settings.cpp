/*
 * Keeps the process-wide table of scene settings sections by name.
 */
#include "engine/core/scene_settings.h"

#include <map>

namespace engine {
namespace {
// Built on first use, so registration during static initialisation works in whatever order the
// files initialise.
std::map<std::string, SceneSettings::Section, std::less<>>& sections() {
  static std::map<std::string, SceneSettings::Section, std::less<>> s;
  return s;
}
}  // namespace

void SceneSettings::add(std::string name, Section section) {
  sections()[std::move(name)] = std::move(section);
}

const SceneSettings::Section* SceneSettings::find(std::string_view name) {
  auto it = sections().find(name);
  return it == sections().end() ? nullptr : &it->second;
}

}  // namespace engine
