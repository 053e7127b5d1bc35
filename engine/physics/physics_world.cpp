/*
 * Puts the public physics interface of a world in front of the Sim that does the work. The service
 * is made on first request, together with a frame hook that steps it by the world's fixed time
 * step. Queries turn the layer mask and trigger choice into one filter and hand it to Sim, which
 * syncs transforms before it searches. Overlap and check calls first refuse unusable sizes, then
 * build a temporary Bullet shape that lives for the length of the call.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/sim.h"

namespace engine {

using physics_detail::toBt;

// The hook is added together with the service, so asking again returns the same instance and does
// not step the world twice per slot.
PhysicsWorld& PhysicsWorld::of(World& world) {
  if (auto* s = world.findService<PhysicsWorld>()) return *s;
  auto& s = world.addService(std::make_unique<PhysicsWorld>(world));
  // The time step is read at each call, so a later change to fixedDeltaTime takes effect. Both
  // captures are references: the service and the world must outlive the hook.
  world.addHook(FrameSlot::physicsStep, 0,
                [&s, &world] { s.simulate(static_cast<float>(world.time().fixedDeltaTime)); });
  return s;
}

// Unlike of(), this creates nothing and gives null when the world has no physics yet.
PhysicsWorld* PhysicsWorld::find(const World& world) { return world.findService<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld(World& world) : sim_(std::make_unique<physics_detail::Sim>(world)) {}

// Defined here because the unique_ptr needs the complete Sim to delete it, and the header just
// declares that type.
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const {
  return physics_detail::fromBt(sim_->dynamics.getGravity());
}

void PhysicsWorld::setGravity(const Vector3& value) {
  // Bullet hands the new gravity only to awake bodies.
  auto& objects = sim_->dynamics.getCollisionObjectArray();
  // Waking has to come before setGravity, or sleeping bodies would keep the old value. Objects
  // that are not rigid bodies fail the upcast, and static and kinematic ones are left alone.
  for (int i = 0; i < objects.size(); ++i)
    if (auto* r = btRigidBody::upcast(objects[i]); r && !r->isStaticOrKinematicObject())
      r->activate(true);
  sim_->dynamics.setGravity(toBt(value));
}

bool PhysicsWorld::queriesHitTriggers() const { return sim_->queriesHitTriggers; }
void PhysicsWorld::setQueriesHitTriggers(bool value) { sim_->queriesHitTriggers = value; }

int PhysicsWorld::solverIterations() const {
  return sim_->dynamics.getSolverInfo().m_numIterations;
}
void PhysicsWorld::setSolverIterations(int value) {
  // Out-of-range values are pulled in: 0 becomes 1 and 300 becomes 255.
  sim_->dynamics.getSolverInfo().m_numIterations = std::clamp(value, 1, 255);
}

void PhysicsWorld::simulate(float seconds) { sim_->step(seconds); }

void PhysicsWorld::syncTransforms() { sim_->sync(false); }

std::optional<RaycastHit> PhysicsWorld::raycast(const Vector3& origin, const Vector3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
  auto hits =
      sim_->raycast(origin, direction, maxDistance, sim_->filterFor(layerMask, triggers), false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
  return sim_->raycast(origin, direction, maxDistance, sim_->filterFor(layerMask, triggers), true);
}

std::optional<RaycastHit> PhysicsWorld::linecast(const Vector3& start, const Vector3& end,
                                                 std::uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
  // Sim normalises the direction, so the raw difference will do, and its length becomes the range:
  // (0,0,0) to (3,4,0) is a ray of length 5. Equal end points give no direction and so no hit.
  const Vector3 d = end - start;
  return raycast(start, d, d.magnitude(), layerMask, triggers);
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(const Vector3& origin, float radius,
                                                   const Vector3& direction, float maxDistance,
                                                   std::uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
  return sim_->sphereCast(origin, radius, direction, maxDistance,
                          sim_->filterFor(layerMask, triggers));
}

namespace {

// Turns away zero, negative, infinite and NaN sizes.
bool usable(float radius) { return std::isfinite(radius) && radius > 0.0f; }

// Bullet's capsule stands along Y around its centre, so it is turned from up onto the segment and
// placed at the midpoint. Points (0,0,0) and (0,2,0) give centre (0,1,0) and no turn. When the
// points nearly coincide there is no axis to turn to, and none is needed for what is almost a
// sphere.
btTransform capsulePose(const Vector3& p0, const Vector3& p1) {
  const Vector3 axis = p1 - p0;
  const Quaternion rot = axis.magnitude() > 1e-6f ? Quaternion::fromToRotation(Vector3::up(), axis)
                                                  : Quaternion::identity();
  return toBt((p0 + p1) * 0.5f, rot);
}

}  // namespace

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vector3& center, float radius,
                                                   std::uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
  if (!usable(radius)) return {};
  btSphereShape shape(radius);
  return sim_->overlap(shape, toBt(center, Quaternion::identity()),
                       sim_->filterFor(layerMask, triggers), false);
}

std::vector<Collider*> PhysicsWorld::overlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation,
                                                std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
  if (!usable(halfExtents.x) || !usable(halfExtents.y) || !usable(halfExtents.z)) return {};
  btBoxShape shape(toBt(halfExtents));
  // A Bullet rotation expects a unit quaternion, so a scaled one from the caller is normalised
  // first.
  return sim_->overlap(shape, toBt(center, orientation.normalized()),
                       sim_->filterFor(layerMask, triggers), false);
}

std::vector<Collider*> PhysicsWorld::overlapCapsule(const Vector3& point0, const Vector3& point1,
                                                    float radius, std::uint32_t layerMask,
                                                    QueryTriggerInteraction triggers) {
  if (!usable(radius)) return {};
  // Bullet's height leaves out the round caps, so it equals the segment length: radius 0.5 and
  // points 2 apart make a capsule 3 long.
  btCapsuleShape shape(radius, (point1 - point0).magnitude());
  return sim_->overlap(shape, capsulePose(point0, point1), sim_->filterFor(layerMask, triggers),
                       false);
}

bool PhysicsWorld::checkSphere(const Vector3& center, float radius, std::uint32_t layerMask,
                               QueryTriggerInteraction triggers) {
  if (!usable(radius)) return false;
  btSphereShape shape(radius);
  // `true` asks for one collider at most, since just the presence of a hit matters here.
  return !sim_->overlap(shape, toBt(center, Quaternion::identity()),
                        sim_->filterFor(layerMask, triggers), true)
              .empty();
}

bool PhysicsWorld::checkCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                std::uint32_t layerMask, QueryTriggerInteraction triggers) {
  if (!usable(radius)) return false;
  btCapsuleShape shape(radius, (point1 - point0).magnitude());
  return !sim_->overlap(shape, capsulePose(point0, point1), sim_->filterFor(layerMask, triggers),
                        true)
              .empty();
}

}  // namespace engine
