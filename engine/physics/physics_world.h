#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;

namespace physics_detail {
struct Sim;
}

// Whether a query reports triggers: `useGlobal` follows the world's queriesHitTriggers.
enum class QueryTriggerInteraction { useGlobal, ignore, collide };

// The simulation of one world, installed on first use. It steps in FrameSlot::physicsStep
// after each fixed step's fixedUpdate and sends trigger and contact events right after.
// Queries see every transform write made before them.
class PhysicsWorld : public Service {
 public:
  static constexpr std::uint32_t allLayers = 0xffffffffu;
  static constexpr std::uint32_t defaultRaycastLayers = ~(1u << 2);  // all but "Ignore Raycast"
  static constexpr float infinity = std::numeric_limits<float>::infinity();
  // Rays without an end are cut here: far beyond any house.
  static constexpr float maxQueryDistance = 10000.0f;

  static PhysicsWorld& of(World& world);
  static PhysicsWorld* find(const World& world);

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vector3 gravity() const;
  void setGravity(const Vector3& value);
  bool queriesHitTriggers() const;
  void setQueriesHitTriggers(bool value);
  int solverIterations() const;
  void setSolverIterations(int value);

  // One physics step of `seconds`, then its events. The frame hook calls this.
  void simulate(float seconds);
  // Brings every collider and body to its transform now (queries do this themselves).
  void syncTransforms();

  std::optional<RaycastHit> raycast(
      const Vector3& origin, const Vector3& direction, float maxDistance = infinity,
      std::uint32_t layerMask = defaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::useGlobal);
  std::optional<RaycastHit> raycast(
      const Ray& ray, float maxDistance = infinity, std::uint32_t layerMask = defaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::useGlobal) {
    return raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
  }
  // Every hit along the ray, nearest first; one per collider.
  std::vector<RaycastHit> raycastAll(
      const Vector3& origin, const Vector3& direction, float maxDistance = infinity,
      std::uint32_t layerMask = defaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::useGlobal);
  // The segment from start to end.
  std::optional<RaycastHit> linecast(
      const Vector3& start, const Vector3& end, std::uint32_t layerMask = defaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::useGlobal);
  // A sphere swept along the ray; colliders it overlaps at the start are not hit.
  std::optional<RaycastHit> sphereCast(
      const Vector3& origin, float radius, const Vector3& direction, float maxDistance = infinity,
      std::uint32_t layerMask = defaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::useGlobal);

  // Colliders overlapping a shape, in registration order.
  std::vector<Collider*> overlapSphere(
      const Vector3& center, float radius, std::uint32_t layerMask = allLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::useGlobal);
  std::vector<Collider*> overlapBox(
      const Vector3& center, const Vector3& halfExtents,
      const Quaternion& orientation = Quaternion::identity(), std::uint32_t layerMask = allLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::useGlobal);
  // The capsule around the segment point0-point1.
  std::vector<Collider*> overlapCapsule(
      const Vector3& point0, const Vector3& point1, float radius,
      std::uint32_t layerMask = allLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::useGlobal);
  bool checkSphere(const Vector3& center, float radius, std::uint32_t layerMask = allLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::useGlobal);
  // Head-room tests: true when anything overlaps the capsule.
  bool checkCapsule(const Vector3& point0, const Vector3& point1, float radius,
                    std::uint32_t layerMask = allLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::useGlobal);

  physics_detail::Sim& sim() { return *sim_; }

 private:
  std::unique_ptr<physics_detail::Sim> sim_;
};

}  // namespace engine
