#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector3.h"
#include "engine/navigation/nav_mesh_path.h"

namespace engine {

class NavAgentCorridor;
class NavMeshRuntime;
class NavigationService;

// Walks its object over the navigation mesh. Setting a destination plans the path inside the
// call, so a path is never pending; the agent then follows the path's corners in the navigation
// slot with its speed, acceleration and turn rate. Switching it on seats it on the mesh within
// 2 m of where its object is; with no mesh in reach it stays off the mesh until warped.
class NavMeshAgent : public Behaviour {
  CASA_TYPE(NavMeshAgent, Behaviour)

 public:
  static constexpr float seatReach = 2.0f;

  float speed = 3.5f;
  float angularSpeed = 120.0f;  // degrees per second
  float acceleration = 8.0f;
  float stoppingDistance = 0.0f;
  float radius = 0.5f;
  float height = 2.0f;
  float baseOffset = 0.0f;  // the object stands this far above the mesh
  bool autoBraking = true;  // slow down to stop at the end rather than run past it
  // Off: the agent does not advance (nor turn) but keeps its path.
  bool updatePosition = true;
  bool updateRotation = true;

  NavMeshAgent();
  ~NavMeshAgent() override;

  // False when the agent is off the mesh or nothing on the mesh is near the target. The same
  // target again keeps the current path.
  bool setDestination(Vector3 target);
  // Where the current path ends on the mesh (the object's position with no destination).
  Vector3 destination() const;
  bool isStopped() const { return stopped_; }
  void setStopped(bool stopped);
  // Along the path's corners; 0 with no path.
  float remainingDistance();
  bool hasPath() const;
  NavMeshPathStatus pathStatus() const;
  bool pathPending() const { return false; }
  // A path from the agent to the target, without following it.
  bool calculatePath(Vector3 target, NavMeshPath& path);
  Vector3 velocity() const { return velocity_; }
  // Teleports onto the mesh near `position` and drops the path; false when nothing is in reach.
  bool warp(Vector3 position);
  void resetPath();
  bool isOnNavMesh() const;
  // The agent's simulated position (where the object is put while updatePosition is on).
  Vector3 nextPosition() const;
  // The corner the agent is heading for.
  Vector3 steeringTarget();

  void onEnable() override;
  void onDisable() override;

  // Called by the navigation service each frame.
  void navigationStep(float deltaTime);

 private:
  const NavMeshRuntime* currentMesh() const;
  void seatAt(const NavMeshRuntime& mesh, Vector3 objectPosition);
  void writePosition();
  void followMeshAndTransform();
  void replan(const NavMeshRuntime& mesh);
  void steer(const NavMeshRuntime& mesh, float dt);
  void turnTowards(Vector3 direction, float dt);
  float sane(float value, float fallback) const;

  std::unique_ptr<NavAgentCorridor> corridor_;
  std::vector<Vector3> corners_;
  Vector3 requested_;
  Vector3 destination_;
  Vector3 velocity_;
  Vector3 written_;  // where the agent last put its object
  NavMeshPathStatus status_ = NavMeshPathStatus::invalid;
  std::uint64_t meshVersion_ = 0;
  bool hasRequest_ = false;
  bool stopped_ = false;
};

}  // namespace engine
