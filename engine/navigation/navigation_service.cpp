/*
 * Keeps a world's navigation mesh in step with its scenes and obstacles, and steps the agents.
 * Settings from a scene wait in pendingSettings_ for the load event, or for the next update if
 * none comes, and then pass through buildFromScene, build and finishBuild, which swaps in the
 * finished mesh. Obstacle handles belong to the current mesh, so they are zeroed when it is
 * replaced or dropped. version_ rises with these changes and with carving, which marks anything
 * worked out on the earlier mesh as stale.
 */
#include "engine/navigation/navigation_service.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/log.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_runtime.h"
#include "engine/navigation/static_colliders.h"

namespace engine {

NavigationService::NavigationService(World& world) : world_(world) {
  sceneLoadedHandler_ = world_.sceneLoaded.add([this](Scene& scene) { onSceneLoaded(scene); });
}

NavigationService::~NavigationService() { world_.sceneLoaded.remove(sceneLoadedHandler_); }

NavigationService& NavigationService::of(World& world) {
  if (auto* s = world.findService<NavigationService>()) return *s;
  auto& s = world.addService(std::make_unique<NavigationService>(world));
  // Added once, since later calls return above. The hook keeps a reference, so the service must
  // stay at its address for as long as the hook can run.
  world.addHook(FrameSlot::navigation, 0, [&s] { s.update(); });
  return s;
}

NavigationService* NavigationService::find(const World& world) {
  return world.findService<NavigationService>();
}

NavMeshRuntime* NavigationService::mesh() {
  return mesh_ && !mesh_->empty() ? mesh_.get() : nullptr;
}
const NavMeshRuntime* NavigationService::mesh() const {
  return mesh_ && !mesh_->empty() ? mesh_.get() : nullptr;
}

bool NavigationService::build(const NavGeometry& geometry, const NavMeshSettings& settings) {
  auto runtime = std::make_unique<NavMeshRuntime>();
  std::string error;
  // The new mesh is built aside, but a failure still drops the old one.
  if (!runtime->build(geometry, settings, error)) {
    Log::warning("navigation: no mesh built: " + error);
    clear();
    return false;
  }
  // Zero ties the mesh to no scene. onSceneLoaded sets the handle after this returns, so a mesh
  // built from code or from update is not dropped when scenes change.
  builtForScene_ = 0;
  return finishBuild(std::move(runtime));
}

bool NavigationService::buildFromScene(const NavMeshSettings& settings) {
  NavGeometry geometry;
  gatherStaticColliders(world_, settings.walkableMask(world_.layers()), geometry);
  if (geometry.empty()) {
    Log::warning("navigation: no static colliders on the walkable layers to build a mesh from");
    clear();
    return false;
  }
  return build(geometry, settings);
}

bool NavigationService::finishBuild(std::unique_ptr<NavMeshRuntime> runtime) {
  // Must come before updateCarving: with a handle left from the old mesh, an unmoved obstacle
  // would look carved already and get no hole in the new one.
  forgetCarving();
  mesh_ = std::move(runtime);
  ++version_;
  const auto& stats = mesh_->stats();
  char line[160];
  std::snprintf(line, sizeof line,
                "navigation: %d polygons in %d tile layers from %d triangles in %.1f ms",
                stats.polygons, stats.tiles, stats.triangles, stats.milliseconds);
  Log::info(line);
  // Obstacles that are already switched on carve the new mesh before anyone queries it.
  updateCarving();
  return true;
}

void NavigationService::clear() {
  // With no mesh nothing changes, so the version stays as it is.
  if (!mesh_) return;
  forgetCarving();
  mesh_.reset();
  builtForScene_ = 0;
  ++version_;
}

void NavigationService::setSceneSettings(const NavMeshSettings& settings) {
  pendingSettings_ = settings;
}

void NavigationService::onSceneLoaded(Scene& scene) {
  if (pendingSettings_) {
    const NavMeshSettings settings = *pendingSettings_;
    // Taken out before building, so a failed build is not repeated by the next update.
    pendingSettings_.reset();
    if (buildFromScene(settings)) builtForScene_ = scene.handle;
    return;
  }
  // A load that replaced the scene the mesh came from, with no navigation of its own.
  if (builtForScene_ == 0) return;
  const auto& scenes = world_.scenes();
  const bool stillLoaded = std::any_of(
      scenes.begin(), scenes.end(), [this](const auto& s) { return s->handle == builtForScene_; });
  if (!stillLoaded) clear();
}

void NavigationService::forgetCarving() {
  for (auto& carve : obstacles_) carve.handle = 0;
}

void NavigationService::addAgent(NavMeshAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end())
    agents_.emplace_back(agent);
}

void NavigationService::removeAgent(NavMeshAgent& agent) {
  // By address: an agent being destroyed no longer resolves through its handle.
  std::erase_if(agents_,
                [&agent](const Ref<NavMeshAgent>& a) { return a.rawUnchecked() == &agent; });
}

void NavigationService::addObstacle(NavMeshObstacle& obstacle) {
  // A second entry for the same obstacle would carve a second hole.
  for (const auto& carve : obstacles_)
    if (carve.key == &obstacle) return;
  Carve carve;
  carve.obstacle = &obstacle;
  carve.key = &obstacle;
  obstacles_.push_back(std::move(carve));
}

void NavigationService::removeObstacle(NavMeshObstacle& obstacle) {
  NavMeshRuntime* runtime = mesh();
  std::erase_if(obstacles_, [&](const Carve& carve) {
    if (carve.key != &obstacle) return false;
    // The hole must go now, because erasing the entry loses its handle.
    if (runtime && carve.handle) runtime->removeObstacle(carve.handle);
    return true;
  });
}

bool NavigationService::isCarving(const NavMeshObstacle& obstacle) const {
  return std::any_of(obstacles_.begin(), obstacles_.end(), [&](const Carve& carve) {
    return carve.key == &obstacle && carve.handle != 0;
  });
}

bool NavigationService::updateCarving() {
  NavMeshRuntime* runtime = mesh();
  for (auto& carve : obstacles_) {
    const NavMeshObstacle* o = carve.obstacle.get();
    const bool wanted = o && o->carving && o->isActiveAndEnabled();
    // An obstacle that was destroyed, switched off or told not to carve loses its hole here.
    // Without a mesh there is no hole to remove, so just the handle is zeroed.
    if (!wanted || !runtime) {
      if (runtime && carve.handle) runtime->removeObstacle(carve.handle);
      carve.handle = 0;
      continue;
    }
    if (carve.handle && !o->movedSince(carve.placement)) continue;
    // A moved obstacle is taken out and added again at its new placement. If adding fails, handle
    // 0 makes the next pass try again, while warned keeps the log to one line per entry.
    if (carve.handle) runtime->removeObstacle(carve.handle);
    carve.placement = o->placement();
    carve.handle = runtime->addObstacle(o->volumeFor(carve.placement, runtime->settings()));
    if (!carve.handle && !carve.warned) {
      carve.warned = true;
      Log::warning("navigation: obstacle on '" + o->gameObject().name +
                   "' cannot carve: the mesh's maxObstacles is reached");
    }
  }
  // Destroyed obstacles had their holes removed above.
  std::erase_if(obstacles_, [](const Carve& carve) { return carve.obstacle.empty(); });
  if (!runtime || !runtime->deferObstacleUpdate()) return false;
  ++version_;
  return true;
}

void NavigationService::update() {
  // A settings section that arrived without a load to build it on.
  if (pendingSettings_) {
    const NavMeshSettings settings = *pendingSettings_;
    pendingSettings_.reset();
    buildFromScene(settings);
  }
  updateCarving();
  std::erase_if(agents_, [](const Ref<NavMeshAgent>& a) { return a.empty(); });
  const float dt = world_.time().deltaTime();
  const auto agents = agents_;  // an agent's step may switch agents on or off
  // An agent added during a step waits for the next update, and one destroyed during a step is
  // skipped by the check.
  for (const auto& agent : agents)
    if (agent) agent->navigationStep(dt);
}

}  // namespace engine
