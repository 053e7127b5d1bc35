/*
 * Moves a game object along a path on the navigation mesh by keeping a corridor position and
 * copying it to the transform. Each navigationStep() first brings the corridor in line with the
 * current mesh and any outside move of the object, then steers towards the next corner. The
 * corridor is the authority on position while seated, and written_ remembers the transform it
 * produced so that foreign writes can be told apart. Mesh pointers are fetched anew for each call
 * and not stored.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_agent_corridor.h"
#include "engine/navigation/nav_mesh_runtime.h"
#include "engine/navigation/navigation_service.h"

namespace engine {

CASA_REFLECT(NavMeshAgent, "NavMeshAgent") {
  t.field("speed", &NavMeshAgent::speed);
  t.field("angularSpeed", &NavMeshAgent::angularSpeed);
  t.field("acceleration", &NavMeshAgent::acceleration);
  t.field("stoppingDistance", &NavMeshAgent::stoppingDistance);
  t.field("radius", &NavMeshAgent::radius);
  t.field("height", &NavMeshAgent::height);
  t.field("baseOffset", &NavMeshAgent::baseOffset);
  t.field("autoBraking", &NavMeshAgent::autoBraking);
  t.field("updatePosition", &NavMeshAgent::updatePosition);
  t.field("updateRotation", &NavMeshAgent::updateRotation);
  t.op("ResetPath", &NavMeshAgent::resetPath);
  t.op("SetStopped", &NavMeshAgent::setStopped);
}

namespace {
// A transform write farther than this from where the agent left its object is a teleport.
constexpr float kMovedSqr = 1e-6f;
}  // namespace

NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<NavAgentCorridor>()) {}
NavMeshAgent::~NavMeshAgent() = default;

// The tuning fields are public and may hold NaN or infinity. Callers apply this before std::max,
// because std::max(NaN, 0.0f) returns NaN.
float NavMeshAgent::sane(float value, float fallback) const {
  return std::isfinite(value) ? value : fallback;
}

const NavMeshRuntime* NavMeshAgent::currentMesh() const {
  const auto* service = NavigationService::find(world());
  return service ? service->mesh() : nullptr;
}

void NavMeshAgent::writePosition() {
  transform().setPosition(corridor_->position() + Vector3::up() * sane(baseOffset, 0.0f));
  // Read back instead of keeping the sum, so rounding inside the transform does not look like a
  // teleport later.
  written_ = transform().position();
}

void NavMeshAgent::seatAt(const NavMeshRuntime& mesh, Vector3 objectPosition) {
  // The corridor works at mesh height: with baseOffset 0.5, an object at y = 3 has its feet at
  // 2.5.
  const Vector3 feet = objectPosition - Vector3::up() * sane(baseOffset, 0.0f);
  if (corridor_->seat(mesh, feet, seatReach)) {
    writePosition();
  } else {
    // A failed seat() changes nothing, so the old seat has to be dropped explicitly.
    corridor_->unseat();
    written_ = objectPosition;
  }
}

void NavMeshAgent::replan(const NavMeshRuntime& mesh) {
  // Plans to the point asked for, not to the old path end, since a new mesh may allow getting
  // closer. If no path is found the request is dropped and later mesh changes do not retry it.
  status_ = corridor_->plan(mesh, requested_, destination_);
  hasRequest_ = corridor_->hasPath();
}

// Has to run before the corridor is planned on or moved, since its polygon references are tied to
// the mesh it was seated on.
void NavMeshAgent::followMeshAndTransform() {
  const auto* service = NavigationService::find(world());
  const NavMeshRuntime* mesh = service ? service->mesh() : nullptr;
  if (!mesh) {
    corridor_->unseat();
    hasRequest_ = false;
    return;
  }
  // The limit is a squared distance, so 1e-6 means 0.001 units. An unseated agent does not count
  // as teleported: moving its object does not seat it, but a new mesh version makes it try again.
  const bool teleported =
      corridor_->seated() && (transform().position() - written_).sqrMagnitude() > kMovedSqr;
  if (service->version() == meshVersion_ && !teleported) return;
  meshVersion_ = service->version();
  // Read before seatAt(), which drops the path.
  const bool hadPath = corridor_->hasPath() && hasRequest_;
  seatAt(*mesh, transform().position());
  if (hadPath && corridor_->seated()) replan(*mesh);
}

void NavMeshAgent::onEnable() {
  auto& service = NavigationService::of(world());
  service.addAgent(*this);
  stopped_ = false;
  velocity_ = Vector3::zero();
  hasRequest_ = false;
  status_ = NavMeshPathStatus::invalid;
  // Recorded now so that the first step does not seat the agent a second time on the same mesh.
  meshVersion_ = service.version();
  if (const NavMeshRuntime* mesh = service.mesh()) {
    seatAt(*mesh, transform().position());
  } else {
    corridor_->unseat();
  }
}

void NavMeshAgent::onDisable() {
  if (auto* service = NavigationService::find(world())) service->removeAgent(*this);
  corridor_->unseat();
  hasRequest_ = false;
  velocity_ = Vector3::zero();
}

bool NavMeshAgent::setDestination(Vector3 target) {
  if (!isActiveAndEnabled()) return false;
  // Catches up first, so the plan starts from where the object is now on the current mesh.
  followMeshAndTransform();
  const NavMeshRuntime* mesh = currentMesh();
  if (!mesh || !corridor_->seated()) return false;
  // Compares with the requested point, because destination_ is the path's end on the mesh and can
  // differ from it. The tolerance is 0.0001 units.
  if (hasRequest_ && corridor_->hasPath() && (target - requested_).sqrMagnitude() < 1e-8f)
    return true;
  requested_ = target;
  replan(*mesh);
  return corridor_->hasPath();
}

Vector3 NavMeshAgent::destination() const {
  return hasRequest_ ? destination_ : transform().position();
}

void NavMeshAgent::setStopped(bool stopped) {
  stopped_ = stopped;
  // The path is kept; since steer() accelerates from velocity_, the agent sets off again from
  // rest.
  if (stopped) velocity_ = Vector3::zero();
}

// Sums the legs from the agent through each corner: a leg of 3 and then one of 4 give 7, even
// where the straight line is 5.
float NavMeshAgent::remainingDistance() {
  const NavMeshRuntime* mesh = currentMesh();
  if (!mesh || !corridor_->hasPath()) return 0.0f;
  corridor_->corners(*mesh, corners_);
  float total = 0.0f;
  Vector3 from = corridor_->position();
  for (const Vector3& corner : corners_) {
    total += Vector3::distance(from, corner);
    from = corner;
  }
  return total;
}

bool NavMeshAgent::hasPath() const { return corridor_->hasPath(); }

NavMeshPathStatus NavMeshAgent::pathStatus() const {
  return corridor_->hasPath() ? status_ : NavMeshPathStatus::invalid;
}

bool NavMeshAgent::calculatePath(Vector3 target, NavMeshPath& path) {
  path.clear();
  if (!isActiveAndEnabled()) return false;
  // May seat the agent again and replan its own path; the query itself leaves that path alone.
  followMeshAndTransform();
  const NavMeshRuntime* mesh = currentMesh();
  if (!mesh || !corridor_->seated()) return false;
  return mesh->calculatePath(corridor_->position(), target, path);
}

bool NavMeshAgent::warp(Vector3 position) {
  if (!isActiveAndEnabled()) return false;
  const auto* service = NavigationService::find(world());
  const NavMeshRuntime* mesh = service ? service->mesh() : nullptr;
  if (!mesh) return false;
  const Vector3 feet = position - Vector3::up() * sane(baseOffset, 0.0f);
  // Tried before any state changes, so a failed warp keeps the old position and path.
  if (!corridor_->seat(*mesh, feet, seatReach)) return false;
  // Together with writePosition() below, this keeps the next step from seeing a new mesh or a
  // teleport and seating again.
  meshVersion_ = service->version();
  hasRequest_ = false;
  status_ = NavMeshPathStatus::invalid;
  velocity_ = Vector3::zero();
  writePosition();
  return true;
}

void NavMeshAgent::resetPath() {
  corridor_->clearPath();
  hasRequest_ = false;
  status_ = NavMeshPathStatus::invalid;
}

bool NavMeshAgent::isOnNavMesh() const {
  return isActiveAndEnabled() && corridor_->seated() && currentMesh() != nullptr;
}

Vector3 NavMeshAgent::nextPosition() const {
  if (!corridor_->seated()) return transform().position();
  return corridor_->position() + Vector3::up() * sane(baseOffset, 0.0f);
}

Vector3 NavMeshAgent::steeringTarget() {
  const NavMeshRuntime* mesh = currentMesh();
  if (!mesh || !corridor_->hasPath()) return nextPosition();
  corridor_->corners(*mesh, corners_);
  // Corners run out at the end of the path, where the destination takes their place.
  return corners_.empty() ? destination_ : corners_.front();
}

void NavMeshAgent::navigationStep(float dt) {
  // Runs for a stopped agent too, so it still follows mesh changes and outside moves.
  followMeshAndTransform();
  const NavMeshRuntime* mesh = currentMesh();
  const bool moving =
      mesh && corridor_->seated() && corridor_->hasPath() && updatePosition && !stopped_;
  if (!moving) {
    velocity_ = Vector3::zero();
    return;
  }
  // steer() divides by dt, so a zero step leaves position and velocity as they are.
  if (dt > 0.0f) steer(*mesh, dt);
}

void NavMeshAgent::steer(const NavMeshRuntime& mesh, float dt) {
  corridor_->corners(mesh, corners_);
  const Vector3 position = corridor_->position();
  float remaining = 0.0f;
  Vector3 from = position;
  for (const Vector3& corner : corners_) {
    remaining += Vector3::distance(from, corner);
    from = corner;
  }
  const float maxSpeed = std::max(sane(speed, 0.0f), 0.0f);
  const float accel = std::max(sane(acceleration, 0.0f), 0.0f);
  const float toStop = remaining - std::max(sane(stoppingDistance, 0.0f), 0.0f);
  if (corners_.empty() || accel <= 0.0f) {
    velocity_ = Vector3::zero();
    return;
  }
  // Braking from v over d at the agent's acceleration needs v <= sqrt(2 a d).
  float wanted = toStop <= 0.0f ? 0.0f : maxSpeed;
  // With acceleration 8 and 1 unit left the limit is 4, above the default speed of 3.5; braking
  // starts at about 0.77 units.
  if (autoBraking && toStop > 0.0f) wanted = std::min(wanted, std::sqrt(2.0f * accel * toStop));
  Vector3 heading = corners_.front() - position;
  // Steering is horizontal only; the corridor supplies the height as it follows the surface.
  heading.y = 0.0f;
  const Vector3 desired = heading.normalized() * wanted;
  const Vector3 current{velocity_.x, 0.0f, velocity_.z};
  // The inner call limits the change of velocity and the outer dt turns it into a distance. From
  // rest with acceleration 8 and dt 0.02, the speed reaches 0.16 and the step is 0.0032.
  Vector3 step = Vector3::moveTowards(current, desired, accel * dt) * dt;
  // Keeps a long frame from stepping past the end of the path.
  if (step.magnitude() > remaining) step = step.normalized() * remaining;
  const Vector3 reached = corridor_->moveTowards(mesh, position + step);
  // Taken from the distance really covered, so an agent held back by a mesh edge reports, and next
  // accelerates from, its true speed.
  velocity_ = (reached - position) / dt;
  writePosition();
  // Height is left out so the object turns without pitching on slopes.
  if (updateRotation) turnTowards({velocity_.x, 0.0f, velocity_.z}, dt);
}

void NavMeshAgent::turnTowards(Vector3 direction, float dt) {
  // Rotation is only written while the agent moves, so a standing agent keeps its facing.
  if (direction.sqrMagnitude() < 1e-6f) return;
  const Quaternion target = Quaternion::lookRotation(direction);
  // At 120 degrees per second and dt 0.02 this allows 2.4 degrees; a negative speed counts as 0.
  const float maxDegrees = std::max(sane(angularSpeed, 0.0f), 0.0f) * dt;
  transform().setRotation(Quaternion::rotateTowards(transform().rotation(), target, maxDegrees));
}

}  // namespace engine
