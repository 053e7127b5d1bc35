// The "navigation" section of a scene file: its settings, built from when the load completes.
#include "engine/core/scene_settings.h"
#include "engine/navigation/nav_mesh_settings.h"
#include "engine/navigation/navigation_service.h"

namespace engine {
namespace {

bool apply(World& world, const NavMeshSettings& settings, std::string& error) {
  if (auto problem = settings.validate(); !problem.empty()) {
    error = problem;
    return false;
  }
  NavigationService::of(world).setSceneSettings(settings);
  return true;
}

[[maybe_unused]] const bool registered =
    (SceneSettings::registerSection<NavMeshSettings>("navigation", &apply), true);

}  // namespace
}  // namespace engine
