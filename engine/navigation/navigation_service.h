#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_settings.h"

namespace engine {

class NavGeometry;
class NavMeshAgent;
class NavMeshRuntime;
struct NavMeshBuildStats;

// A world's navigation: its mesh, the agents and obstacles on it, and the per-frame update in
// the navigation slot (carving first, then agents).
class NavigationService : public Service {
 public:
  explicit NavigationService(World& world);
  ~NavigationService() override;

  static NavigationService& of(World& world);
  static NavigationService* find(const World& world);

  // Replaces the mesh; false (logged) leaves the world without one.
  bool build(const NavGeometry& geometry, const NavMeshSettings& settings);
  // From the static colliders of every loaded scene on the settings' walkable layers.
  bool buildFromScene(const NavMeshSettings& settings);
  void clear();
  // A scene's "navigation" section: the mesh is built when that scene's load completes.
  void setSceneSettings(const NavMeshSettings& settings);

  // Null while there is no built mesh.
  NavMeshRuntime* mesh();
  const NavMeshRuntime* mesh() const;
  // Bumped by every build and every carve, so agents know to re-seat and re-plan.
  std::uint64_t version() const { return version_; }

  void addAgent(NavMeshAgent& agent);
  void removeAgent(NavMeshAgent& agent);
  void addObstacle(NavMeshObstacle& obstacle);
  void removeObstacle(NavMeshObstacle& obstacle);
  bool isCarving(const NavMeshObstacle& obstacle) const;

  // Carves for moved or switched obstacles; true when the mesh changed.
  bool updateCarving();
  void update();

 private:
  void onSceneLoaded(Scene& scene);
  bool finishBuild(std::unique_ptr<NavMeshRuntime> runtime);
  void forgetCarving();

  // The service keeps the holes so that a destroyed obstacle's hole can still be removed.
  struct Carve {
    Ref<NavMeshObstacle> obstacle;
    const NavMeshObstacle* key = nullptr;  // compared only, never followed
    std::uint32_t handle = 0;
    NavMeshObstacle::Placement placement;
    bool warned = false;
  };

  World& world_;
  std::unique_ptr<NavMeshRuntime> mesh_;
  std::optional<NavMeshSettings> pendingSettings_;
  int builtForScene_ = 0;  // handle of the scene whose load built the mesh; 0 when built in code
  std::uint64_t version_ = 0;
  std::vector<Ref<NavMeshAgent>> agents_;
  std::vector<Carve> obstacles_;
  int sceneLoadedHandler_ = 0;
};

}  // namespace engine
