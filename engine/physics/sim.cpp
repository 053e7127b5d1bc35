/*
 * Advances the Bullet world by one step and keeps it in agreement with the engine's transforms.
 * Transform versions tell which poses were changed from outside: sync copies those into Bullet,
 * and writeBack records the versions it causes itself. Changes that need more than a new pose mark
 * an entry with needsRebuild and set structureDirty_, which rebuildStructure then settles. A step
 * runs pending moves, sync, forces, the Bullet step, write-back and finally event dispatch, in
 * that order. The pair rules here decide which objects Bullet tests against each other.
 */
#include "engine/physics/internal/sim.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <cmath>

#include "engine/core/transform.h"

namespace engine::physics_detail {
namespace {

// Null when the object carries no SimObject; the pair filter then rejects the pair.
const SimObject* simOf(const btBroadphaseProxy* proxy) {
  auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return object ? static_cast<const SimObject*>(object->getUserPointer()) : nullptr;
}

// Decides which pairs Bullet tracks at all: the rules for contacts and triggers live here.
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const Sim& sim) : sim_(sim) {}
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const SimObject* a = simOf(p0);
    const SimObject* b = simOf(p1);
    return a && b && sim_.pairWanted(*a, *b);
  }

 private:
  const Sim& sim_;
};

// Children of one compound may sit on different layers; Bullet asks per child pair.
bool childShapesCollide(const btCollisionShape* s0, const btCollisionShape* s1) {
  auto* a = static_cast<const ColliderEntry*>(s0->getUserPointer());
  auto* b = static_cast<const ColliderEntry*>(s1->getUserPointer());
  // Bullet's callbacks are global, so the owning Sim is found through the entry. A shape without
  // one, such as a retired shape, passes unfiltered.
  if (!a || !b || !a->home) return true;
  return a->home->childPairWanted(*a, *b);
}

// Kinematic bodies and triggers owned by a body count as moving, though neither is dynamic.
bool moving(const SimObject& s) { return s.body != nullptr || s.kind == SimKind::controller; }
bool dynamic(const SimObject& s) {
  return s.kind == SimKind::body && s.body && !s.body->kinematic();
}

// A controller ignores the colliders of its own hierarchy.
bool insideHierarchy(const SimObject& controller, const SimObject& other) {
  const ColliderEntry* c = controller.child(0);
  if (!c) return false;
  for (const ColliderEntry* o : other.children)
    if (o && o->collider->transform().isChildOf(c->collider->transform())) return true;
  return false;
}

bool samePose(const btTransform& a, const btTransform& b) {
  // The limit is squared, so 1e-5 in distance. The dot product is taken without its sign because q
  // and -q are the same rotation.
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
         std::fabs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-7f;
}

}  // namespace

Sim::Sim(World& w) : world(w) {
  pairFilter = std::make_unique<PairFilter>(*this);
  dynamics.getPairCache()->setOverlapFilterCallback(pairFilter.get());
  dynamics.setGravity(btVector3(0.0f, -9.81f, 0.0f));
  // Bullet then refreshes the bounds of active objects only, so code that moves a sleeping or
  // static one must call updateSingleAabb.
  dynamics.setForceUpdateAllAabbs(false);
  gCompoundCompoundChildShapePairCallback = &childShapesCollide;
  gCompoundChildShapePairCallback = &childShapesCollide;
  lastStep = static_cast<float>(w.time().fixedDeltaTime);
}

Sim::~Sim() {
  // Constraints go first, while the bodies they join still exist.
  for (auto& j : joints_) removeConstraint(*j);
  for (auto& c : colliders_)
    if (c->own) removeFromWorld(*c->own);
  for (auto& b : bodies_) removeFromWorld(b->sim);
  dynamics.getPairCache()->setOverlapFilterCallback(nullptr);
}

// Two solids need a dynamic side, but a trigger needs only a moving one: a kinematic body against
// a static wall is dropped, against a static trigger it is kept. A uniformLayer of -1 means no
// single layer, so such pairs pass the layer test here and are left to childPairWanted.
bool Sim::pairWanted(const SimObject& a, const SimObject& b) const {
  if (a.body && a.body == b.body) return false;
  if (a.kind == SimKind::trigger || b.kind == SimKind::trigger) {
    if (!moving(a) && !moving(b)) return false;
  } else if (!dynamic(a) && !dynamic(b)) {
    return false;
  }
  if (a.uniformLayer >= 0 && b.uniformLayer >= 0 && !layersCollide(a.uniformLayer, b.uniformLayer))
    return false;
  if (a.kind == SimKind::controller && insideHierarchy(a, b)) return false;
  if (b.kind == SimKind::controller && insideHierarchy(b, a)) return false;
  return true;
}

bool Sim::childPairWanted(const ColliderEntry& a, const ColliderEntry& b) const {
  return layersCollide(a.layer(), b.layer());
}

Vector3 Sim::bodyVelocity(const BodyEntry* b) const {
  if (!b || !b->sim.inWorld) return {};
  return fromBt(b->rigid()->getLinearVelocity());
}

// --- poses --------------------------------------------------------------------------------

void Sim::sync(bool full) {
  if (structureDirty_) rebuildStructure();
  if (full || Transform::latestVersion() != syncedVersion_) {
    syncPoses(full);
    syncedVersion_ = Transform::latestVersion();
  }
  // The pose pass can find reparented, rescaled or edited entries, which are rebuilt before the
  // caller goes on.
  if (structureDirty_) rebuildStructure();
}

void Sim::syncPoses(bool full) {
  for (auto& b : bodies_) {
    if (!b->sim.inWorld || b->needsRebuild) continue;
    // Only a full sync compares the public fields; other calls react to transform changes alone.
    if (full && fieldsOf(*b->rb) != b->fields) {
      b->needsRebuild = true;
      structureDirty_ = true;
      continue;
    }
    if (b->transform->version() != b->version) placeBodyPose(*b);
  }
  if (full)
    for (auto& j : joints_)
      if (!j->removing &&
          (j->joint->connectedBody.get() != j->seenConnection || fieldsOf(*j->joint) != j->fields))
        structureDirty_ = true;
  for (auto& e : colliders_) {
    if (!e->sim || e->needsRebuild) continue;
    const Transform& t = *e->transform;
    const bool moved = t.version() != e->version;
    if (full && fieldsOf(*e) != e->fields) {
      e->needsRebuild = true;
      structureDirty_ = true;
      continue;
    }
    if (!moved) continue;
    Geometry g;
    geometryOf(*e->collider, e->kind, g);
    // The owner is looked up again because a new parent can bring the collider under another body.
    BodyEntry* owner = e->isController ? nullptr : resolveOwner(*e->collider);
    if (owner != e->body || g.kind != e->geometry.kind ||
        !(g.halfExtents == e->geometry.halfExtents) || g.radius != e->geometry.radius ||
        g.halfHeight != e->geometry.halfHeight) {
      e->needsRebuild = true;  // reparented or rescaled
      structureDirty_ = true;
      continue;
    }
    placeColliderPose(*e, g);
    e->version = t.version();
  }
}

void Sim::placeBodyPose(BodyEntry& b) {
  btRigidBody* rigid = b.rigid();
  const btTransform frame = b.frame();
  if (b.kinematic()) {
    // Bullet derives the kinematic velocity from the pose change at the next step.
    rigid->setWorldTransform(frame);
  } else {
    // Unlike setWorldTransform this also resets the interpolation pose and refreshes the world
    // inertia.
    rigid->setCenterOfMassTransform(frame);
    rigid->activate(true);
  }
  dynamics.updateSingleAabb(rigid);
  b.version = b.rb->transform().version();
}

void Sim::placeColliderPose(ColliderEntry& e, const Geometry& g) {
  e.geometry = g;
  const btTransform pose = toBt(g.position, g.rotation);
  if (e.own) {
    btCollisionObject* o = e.own->object.get();
    if (samePose(o->getWorldTransform(), pose)) return;
    o->setWorldTransform(pose);
    dynamics.updateSingleAabb(o);
    if (e.own->kind == SimKind::solid) wakeAround(*o);
    return;
  }
  SimObject& s = *e.sim;
  // Child poses are relative to the centre-of-mass frame: with the frame at x = 2 and the collider
  // at x = 5, unrotated, the child sits at x = 3.
  const btTransform local = s.body->frame().inverse() * pose;
  if (!s.compound) {
    // The body holds this shape directly; moved off its frame, it needs a compound.
    if (samePose(local, btTransform::getIdentity())) return;
    s.body->needsRebuild = true;
    structureDirty_ = true;
    return;
  }
  const int index =
      static_cast<int>(std::find(s.children.begin(), s.children.end(), &e) - s.children.begin());
  if (index >= s.compound->getNumChildShapes()) return;
  if (samePose(s.compound->getChildTransform(index), local)) return;
  s.compound->updateChildTransform(index, local, true);
  dynamics.updateSingleAabb(s.object.get());
}

// Bodies asleep on a static shape that moved would otherwise hang in the air.
void Sim::wakeAround(const btCollisionObject& moved) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      const SimObject* s = simOf(proxy);
      if (s && dynamic(*s)) s->object->activate(true);
      return true;
    }
  } waker;
  btVector3 lo, hi;
  moved.getCollisionShape()->getAabb(moved.getWorldTransform(), lo, hi);
  const btVector3 margin(0.1f, 0.1f, 0.1f);
  broadphase.aabbTest(lo - margin, hi + margin, waker);
}

// --- stepping -----------------------------------------------------------------------------

void Sim::applyPendingMoves() {
  for (auto& b : bodies_) {
    Transform& t = b->rb->transform();
    // Written through the transform, so the sync that follows sees a new version and moves the
    // body.
    if (b->movePosition) t.setPosition(*b->movePosition);
    if (b->moveRotation) t.setRotation(*b->moveRotation);
    b->movePosition.reset();
    b->moveRotation.reset();
  }
}

void Sim::applyForces() {
  for (auto& b : bodies_) {
    btRigidBody* r = b->rigid();
    const bool live = b->sim.inWorld && !b->kinematic();
    if (live && (b->force.sqrMagnitude() > 0 || b->torque.sqrMagnitude() > 0)) {
      r->applyCentralForce(toBt(b->force));
      r->applyTorque(toBt(b->torque));
      r->activate(true);
    }
    if (live && b->angularAccel.sqrMagnitude() > 0) {
      // Acceleration becomes velocity here: 10 rad/s^2 over a 0.02 s step adds 0.2 rad/s on free
      // axes.
      r->setAngularVelocity(r->getAngularVelocity() +
                            toBt(b->angularAccel * lastStep) * r->getAngularFactor());
      r->activate(true);
    }
    // Cleared for bodies that cannot use them too, so nothing carries over to a later step.
    b->force = b->torque = b->angularAccel = Vector3::zero();
    b->preStepVelocity = live ? fromBt(r->getLinearVelocity()) : Vector3::zero();
  }
  applySprings();
}

void Sim::writeBack() {
  std::vector<BodyEntry*> written;
  // Parents come before children here, since moving a parent would shift a child already written.
  for (BodyEntry* b : writeOrder_) {
    btRigidBody* r = b->rigid();
    if (!b->sim.inWorld || b->kinematic() || !r->isActive()) continue;
    const btTransform& pose = r->getWorldTransform();
    const Quaternion rot = fromBt(pose.getRotation()).normalized();
    // Bullet's origin is the centre of mass: with com (0, 1, 0) and origin (0, 5, 0), unrotated,
    // the transform goes to (0, 4, 0).
    b->rb->transform().setPositionAndRotation(fromBt(pose.getOrigin()) - rot * b->com, rot);
    written.push_back(b);
  }
  // Record what we wrote so it does not read as a teleport.
  for (BodyEntry* b : written) {
    b->version = b->rb->transform().version();
    for (ColliderEntry* c : b->sim.children)
      if (c) c->version = c->collider->transform().version();
  }
  syncedVersion_ = Transform::latestVersion();
}

void Sim::step(float seconds) {
  // Written this way round to reject NaN as well.
  if (!(seconds > 0.0f)) return;
  if (seconds != lastStep) {
    lastStep = seconds;
    for (auto& b : bodies_) b->needsRebuild = true;  // damping depends on the step
    structureDirty_ = true;
  }
  applyPendingMoves();
  sync(true);
  applyForces();
  // Zero substeps makes Bullet take a single step of exactly this length, without interpolation.
  dynamics.stepSimulation(seconds, 0, seconds);
  writeBack();
  std::vector<PairEvent> events;
  collectEvents(events);
  // Dispatched last, when the transforms already hold the new poses.
  dispatch(events);
}

}  // namespace engine::physics_detail
