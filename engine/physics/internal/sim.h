#pragma once

// Bullet types are confined to the physics module's sources; only they include this header.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/internal/geometry.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {

inline btVector3 toBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 fromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion fromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
inline btTransform toBt(const Vector3& p, const Quaternion& q) {
  return btTransform(toBt(q), toBt(p));
}

struct BodyEntry;
struct ColliderEntry;

enum class SimKind { solid, trigger, body, controller };

// One collision object in the Bullet world: one collider's shape, or a compound of several.
struct SimObject {
  SimKind kind = SimKind::solid;
  std::unique_ptr<btCompoundShape> compound;  // null when the object holds one shape directly
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies and controllers
  std::vector<ColliderEntry*> children;       // by compound child index
  BodyEntry* body = nullptr;                  // the body this is, or the one a trigger rides on
  int uniformLayer = -1;                      // -1 when the children disagree
  bool inWorld = false;

  ColliderEntry* child(int index) const {
    if (index >= 0 && index < static_cast<int>(children.size())) return children[index];
    return children.size() == 1 ? children[0] : nullptr;
  }
  btRigidBody* rigid() const { return btRigidBody::upcast(object.get()); }
};

// The collider fields that decide its shape and role; compared each step to notice edits.
struct ColliderFields {
  Vector3 a;  // box size or capsule (radius, height, direction)
  float radius = 0.0f;
  Vector3 center;
  bool trigger = false;
  int layer = 0;
  bool operator==(const ColliderFields&) const = default;
};

struct Sim;

struct ColliderEntry {
  const Sim* home = nullptr;
  Collider* collider = nullptr;
  const Transform* transform = nullptr;  // the collider's, kept for the pose scans
  ColliderKind kind = ColliderKind::unknown;
  bool isController = false;
  ColliderFields fields;
  Geometry geometry;  // as last placed
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<SimObject> own;  // set when it stands alone (static, trigger, controller)
  SimObject* sim = nullptr;        // the object holding its shape
  BodyEntry* body = nullptr;       // the body it belongs to
  std::uint64_t version = 0;
  bool needsRebuild = true;
  bool removing = false;
  bool warned = false;
  std::uint64_t heardStep = 0;  // when `heard` was last worked out
  bool heard = false;
  steps::Mask handlers = 0;  // the handlers those listeners override

  bool trigger() const { return fields.trigger && !isController; }
  int layer() const { return fields.layer; }
};

struct BodyFields {
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.0f;
  bool useGravity = true;
  bool isKinematic = false;
  CollisionDetection detection = CollisionDetection::discrete;
  RigidbodyConstraints constraints = RigidbodyConstraints::none;
  bool operator==(const BodyFields&) const = default;
};

struct BodyEntry {
  Rigidbody* rb = nullptr;
  const Transform* transform = nullptr;  // the body's, kept for the pose scans
  SimObject sim;
  BodyFields fields;
  Vector3 com;  // centre of mass from the transform position, in the body's rotated frame
  int depth = 0;
  std::uint64_t version = 0;
  bool needsRebuild = true;
  bool removing = false;
  Vector3 force;  // force-mode sums for the next step, world
  Vector3 torque;
  Vector3 angularAccel;  // acceleration-mode torque, applied as a velocity change
  std::optional<Vector3> movePosition;
  std::optional<Quaternion> moveRotation;
  Vector3 preStepVelocity;

  btRigidBody* rigid() const { return sim.rigid(); }
  bool kinematic() const { return fields.isKinematic; }
  btTransform frame() const;  // the Bullet body pose its transform asks for
};

struct JointFields {
  Rigidbody* connected = nullptr;
  Vector3 anchor, axis, connectedAnchor, swingAxis;
  bool autoConfigure = true, enableCollision = false, useLimits = false, cleared = false;
  float l0 = 0, l1 = 0, l2 = 0, l3 = 0;
  bool operator==(const JointFields&) const = default;
};

struct JointEntry {
  Joint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyEntry* a = nullptr;
  BodyEntry* b = nullptr;
  JointFields fields;
  Rigidbody* seenConnection = nullptr;  // to notice a connection cleared by a field write
  bool configured = false;
  bool needsRebuild = true;
  bool removing = false;
};

// A contact point as Bullet reports it, for the pair's first collider (A).
struct RawPoint {
  Vector3 pointOnA, pointOnB, normalOnB;  // normal points from B toward A
  float distance = 0.0f;
};

struct PairKey {
  std::uint64_t a = 0, b = 0;
  auto operator<=>(const PairKey&) const = default;
};

struct Touch {
  Ref<Collider> a, b;
  Collider* rawA = nullptr;  // used only for the side being destroyed right now
  Collider* rawB = nullptr;
  Ref<Rigidbody> bodyA, bodyB;
  bool trigger = false;
  std::vector<RawPoint> points;
  Vector3 velocityA, velocityB;
  int missing = 0;         // steps since Bullet last reported the pair
  std::uint64_t seen = 0;  // the step that last reported it
};

// One Bullet contact point, tagged with the collider pair it belongs to.
struct FoundPoint {
  PairKey key;
  ColliderEntry* a = nullptr;
  ColliderEntry* b = nullptr;
  RawPoint point;
};

enum class Phase { enter, stay, exit };

struct PairEvent {
  Phase phase = Phase::enter;
  Touch touch;
  const Collider* dying = nullptr;  // reachable only through its raw pointer
  bool handled = true;              // false: heard, but no listener has a handler for it
};

struct SweepHit {
  float distance = 0.0f;
  Vector3 point, normal;
  ColliderEntry* entry = nullptr;
};

struct QueryFilter {
  std::uint32_t mask = PhysicsWorld::allLayers;
  bool hitTriggers = true;
};

// Everything behind PhysicsWorld. Entries mirror the components; the Bullet world mirrors the
// entries. Structure (which shapes exist and where they belong) is rebuilt lazily; poses are
// pulled from transforms before each step and each query.
struct Sim {
  explicit Sim(World& world);
  ~Sim();
  Sim(const Sim&) = delete;
  Sim& operator=(const Sim&) = delete;

  // Components register themselves; `now` forgets at once (a destroyed component).
  void addCollider(Collider& c);
  void dropCollider(Collider& c, bool now);
  void addBody(Rigidbody& rb);
  void dropBody(Rigidbody& rb, bool now);
  void addJoint(Joint& j);
  void dropJoint(Joint& j, bool now);

  // `full` also polls component fields; queries only need poses.
  void sync(bool full);
  void step(float seconds);

  BodyEntry* liveBody(const Rigidbody& rb);
  ColliderEntry* entryOf(const Collider& c) const;
  BodyEntry* ownerOf(const Collider& c) const;
  Vector3 bodyVelocity(const BodyEntry* b) const;

  // Queries (queries.cpp).
  QueryFilter filterFor(std::uint32_t mask, QueryTriggerInteraction q) const;
  std::vector<RaycastHit> raycast(const Vector3& origin, const Vector3& direction,
                                  float maxDistance, const QueryFilter& f, bool all);
  std::optional<RaycastHit> sphereCast(const Vector3& origin, float radius,
                                       const Vector3& direction, float maxDistance,
                                       const QueryFilter& f);
  std::vector<Collider*> overlap(btConvexShape& shape, const btTransform& pose,
                                 const QueryFilter& f, bool firstOnly);

  // Character controllers (controller_motion.cpp).
  CollisionFlags moveController(CharacterController& cc, const Vector3& motion);
  std::optional<SweepHit> sweepController(const CharacterController& cc, btConvexShape& shape,
                                          const Vector3& from, const Vector3& delta);

  // Bullet-side filtering.
  bool pairWanted(const SimObject& a, const SimObject& b) const;
  bool childPairWanted(const ColliderEntry& a, const ColliderEntry& b) const;
  bool layersCollide(int a, int b) const { return world.layers().collides(a, b); }

  World& world;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  std::unique_ptr<btOverlapFilterCallback> pairFilter;
  bool queriesHitTriggers = true;
  float lastStep = 0.02f;

 private:
  // Structure (structure.cpp).
  void rebuildStructure();
  void purgeRemoved();
  void placeCollider(ColliderEntry& e);
  void detach(ColliderEntry& e);
  void attachStandalone(ColliderEntry& e);
  void rebuildBody(BodyEntry& b);
  void removeFromWorld(SimObject& s);
  void forgetCollider(ColliderEntry& e);
  void forgetBody(BodyEntry& b);
  BodyEntry* resolveOwner(const Collider& c) const;
  ColliderFields fieldsOf(const ColliderEntry& e) const;
  BodyFields fieldsOf(const Rigidbody& rb) const;
  void updateUniformLayer(SimObject& s) const;
  void sortWriteOrder();

  // Poses (sim.cpp).
  void syncPoses(bool full);
  void placeBodyPose(BodyEntry& b);
  void placeColliderPose(ColliderEntry& e, const Geometry& g);
  void wakeAround(const btCollisionObject& moved);
  void applyPendingMoves();
  void applyForces();
  void writeBack();

  // Joints (joints.cpp).
  JointFields fieldsOf(const Joint& j) const;
  void rebuildJoint(JointEntry& j);
  void removeConstraint(JointEntry& j);
  void refreshConnection(JointEntry& j);
  void applySprings();

  // Events (events.cpp).
  void collectEvents(std::vector<PairEvent>& out);
  void dispatch(std::vector<PairEvent>& events);
  void exitPairsOf(const Collider& c, std::vector<PairEvent>& out);
  void deliver(const PairEvent& event, bool sideA);
  Vector3 velocityOf(const ColliderEntry& e, bool beforeStep) const;
  bool eventsAllowed(const ColliderEntry& a, const ColliderEntry& b, bool trigger) const;
  bool bouncing(const Touch& t) const;
  void gatherPoints();
  void touch(std::size_t begin, std::size_t end, std::vector<PairEvent>& out);
  bool heard(ColliderEntry& e);
  void workOutListeners(ColliderEntry& e);

  std::vector<std::unique_ptr<ColliderEntry>> colliders_;  // registration order
  std::unordered_map<const Collider*, ColliderEntry*> colliderIndex_;
  std::vector<std::unique_ptr<BodyEntry>> bodies_;
  std::unordered_map<const Rigidbody*, BodyEntry*> bodyIndex_;
  std::vector<std::unique_ptr<JointEntry>> joints_;
  std::vector<BodyEntry*> writeOrder_;  // dynamic bodies, parents first
  std::vector<std::unique_ptr<btCollisionShape>> retiredShapes_;
  std::map<PairKey, Touch> touching_;
  std::vector<FoundPoint> found_;  // scratch, kept between steps for its capacity
  std::uint64_t stepCount_ = 0;
  bool structureDirty_ = false;
  std::uint64_t syncedVersion_ = 0;
};

// Collects behaviours that hear events for a collider: on its object and on its body's, those
// that override `handler` (a steps:: bit).
std::vector<Ref<Behaviour>> listenersOf(Collider* collider, Rigidbody* body, steps::Mask handler);

}  // namespace engine::physics_detail
