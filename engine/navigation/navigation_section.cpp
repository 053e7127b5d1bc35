// The "navigation" section of a scene file: its settings, built from when the load completes.
#include "engine/core/scene_settings.h"
#include "engine/navigation/nav_mesh_settings.h"
#include "engine/navigation/navigation_service.h"

namespace engine {
namespace {

[[maybe_unused]] const bool registered = [] {
  SceneSettings::registerSection("navigation",
                                 [](World& world, std::string_view json, std::string& error) {
                                   NavMeshSettings settings;
                                   if (!parseNavMeshSettings(json, settings, error)) return false;
                                   NavigationService::of(world).setSceneSettings(settings);
                                   return true;
                                 });
  return true;
}();

}  // namespace
}  // namespace engine
