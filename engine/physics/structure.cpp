// Which Bullet objects exist and which shapes they hold; rebuilt lazily from the entries.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/internal/sim.h"

namespace engine::physics_detail {
namespace {

std::unique_ptr<btCollisionShape> makeShape(const Geometry& g) {
  switch (g.kind) {
    case ShapeKind::box:
      return std::make_unique<btBoxShape>(toBt(g.halfExtents));
    case ShapeKind::sphere:
      return std::make_unique<btSphereShape>(g.radius);
    case ShapeKind::capsule:
      // Bullet's capsule height leaves out the caps, and so does halfHeight: radius 0.5 and
      // halfHeight 0.5 give height 1 and a total length of 2.
      if (g.axis == 0) return std::make_unique<btCapsuleShapeX>(g.radius, 2.0f * g.halfHeight);
      if (g.axis == 2) return std::make_unique<btCapsuleShapeZ>(g.radius, 2.0f * g.halfHeight);
      return std::make_unique<btCapsuleShape>(g.radius, 2.0f * g.halfHeight);
  }
  return std::make_unique<btSphereShape>(g.radius);
}

bool sameShape(const Geometry& a, const Geometry& b) {
  return a.kind == b.kind && a.halfExtents == b.halfExtents && a.radius == b.radius &&
         a.halfHeight == b.halfHeight && a.axis == b.axis;
}

int depthOf(const Transform& t) {
  int d = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
  return d;
}

// Per-second drag as Bullet's per-step damping: velocity shrinks by 1 / (1 + drag * dt).
float dampingFor(float drag, float dt) {
  if (!(drag > 0.0f) || !(dt > 0.0f)) return 0.0f;
  // Bullet scales velocity by (1 - damping)^dt each step, so the wanted factor is raised to 1/dt.
  // With drag 1 and dt 0.02 it is 1/1.02, about 0.980; its 50th power is about 0.372, so damping
  // is about 0.628, and 0.372^0.02 gives back 0.980.
  const double perStep = 1.0 / (1.0 + static_cast<double>(drag) * dt);
  return static_cast<float>(std::clamp(1.0 - std::pow(perStep, 1.0 / dt), 0.0, 1.0));
}

// Sizes the sweep for continuous detection: a box of half extents (0.5, 0.1, 2) gives 0.1, spheres
// and capsules their radius. Without children the start value stays infinite and 0.1 is used.
float smallestExtent(const std::vector<ColliderEntry*>& children) {
  float m = INFINITY;
  for (const ColliderEntry* c : children) {
    const Geometry& g = c->geometry;
    m = std::min(m, g.kind == ShapeKind::box
                        ? std::min({g.halfExtents.x, g.halfExtents.y, g.halfExtents.z})
                        : g.radius);
  }
  return std::isfinite(m) ? m : 0.1f;
}

// NaN never equals itself, so a raw NaN in a field snapshot would look changed on each full sync
// and force a rebuild every step. Mapping non-finite values to -1 keeps the comparison stable.
float clean(float v) { return std::isfinite(v) ? v : -1.0f; }
Vector3 clean(const Vector3& v) { return {clean(v.x), clean(v.y), clean(v.z)}; }

std::string describe(const Component& c) { return c.type().name + " on '" + c.name() + "'"; }

}  // namespace

// Bullet places a body by its centre of mass, so the transform's position is shifted by the
// rotated com; writeBack subtracts the same offset.
btTransform BodyEntry::frame() const {
  const Transform& t = rb->transform();
  const Quaternion rot = t.rotation();
  return toBt(t.position() + rot * com, rot);
}

// --- registration -------------------------------------------------------------------------

void Sim::addCollider(Collider& c) {
  structureDirty_ = true;
  // Still registered when a deferred drop has not been purged yet; clearing the flag cancels it.
  if (ColliderEntry* e = entryOf(c)) {
    e->removing = false;
    e->needsRebuild = true;
    return;
  }
  auto e = std::make_unique<ColliderEntry>();
  e->home = this;
  e->collider = &c;
  e->transform = &c.transform();
  e->kind = kindOf(c);
  e->isController = e->kind == ColliderKind::controller;
  // The index holds plain pointers to the entries; they stay valid as colliders_ grows because it
  // stores unique_ptr.
  colliderIndex_[&c] = e.get();
  colliders_.push_back(std::move(e));
}

void Sim::dropCollider(Collider& c, bool now) {
  ColliderEntry* e = entryOf(c);
  if (!e) return;
  structureDirty_ = true;
  if (!now) {
    e->removing = true;
    return;
  }
  std::vector<PairEvent> exits;
  // The exits are gathered while the entry exists but dispatched after it is gone, so handlers run
  // on a settled registry.
  exitPairsOf(c, exits);
  forgetCollider(*e);
  dispatch(exits);
}

void Sim::addBody(Rigidbody& rb) {
  structureDirty_ = true;
  if (auto it = bodyIndex_.find(&rb); it != bodyIndex_.end()) {
    it->second->removing = false;
    it->second->needsRebuild = true;
    return;
  }
  auto b = std::make_unique<BodyEntry>();
  b->rb = &rb;
  b->transform = &rb.transform();
  b->sim.kind = SimKind::body;
  b->sim.body = b.get();
  // The empty compound, unit mass and identity pose are placeholders; rebuildBody fills in the
  // real values and adds the body to the world.
  b->sim.compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b->sim.compound.get());
  b->sim.object = std::make_unique<btRigidBody>(info);
  b->sim.object->setUserPointer(&b->sim);
  bodyIndex_[&rb] = b.get();
  bodies_.push_back(std::move(b));
}

void Sim::dropBody(Rigidbody& rb, bool now) {
  auto it = bodyIndex_.find(&rb);
  if (it == bodyIndex_.end()) return;
  structureDirty_ = true;
  if (now) {
    forgetBody(*it->second);
  } else {
    it->second->removing = true;
  }
}

ColliderEntry* Sim::entryOf(const Collider& c) const {
  auto it = colliderIndex_.find(&c);
  return it == colliderIndex_.end() ? nullptr : it->second;
}

BodyEntry* Sim::ownerOf(const Collider& c) const {
  const ColliderEntry* e = entryOf(c);
  return e && !e->removing ? e->body : nullptr;
}

BodyEntry* Sim::liveBody(const Rigidbody& rb) {
  auto it = bodyIndex_.find(&rb);
  if (it == bodyIndex_.end() || it->second->removing) return nullptr;
  if (structureDirty_) sync(false);
  // sync can purge entries, so the earlier iterator may no longer be valid.
  it = bodyIndex_.find(&rb);
  if (it == bodyIndex_.end() || !it->second->sim.inWorld) return nullptr;
  return it->second;
}

// --- forgetting ---------------------------------------------------------------------------

void Sim::removeFromWorld(SimObject& s) {
  if (!s.inWorld) return;
  if (btRigidBody* r = s.rigid()) {
    dynamics.removeRigidBody(r);
  } else {
    dynamics.removeCollisionObject(s.object.get());
  }
  s.inWorld = false;
}

void Sim::detach(ColliderEntry& e) {
  if (e.own) {
    removeFromWorld(*e.own);
    e.own.reset();
  } else if (e.sim && e.sim->body) {
    // The compound still points at the shape until the body is rebuilt.
    std::replace(e.sim->children.begin(), e.sim->children.end(), &e,
                 static_cast<ColliderEntry*>(nullptr));
    // The null left in children keeps the later indices in step with the compound, which
    // placeColliderPose relies on; the rebuild drops the hole.
    e.sim->body->needsRebuild = true;
  }
  e.sim = nullptr;
}

void Sim::forgetCollider(ColliderEntry& e) {
  detach(e);
  if (e.shape) {
    // childShapesCollide reads this pointer, and the entry is about to be freed.
    e.shape->setUserPointer(nullptr);
    // Moved aside rather than freed, because a body's compound may use the shape until it is
    // rebuilt.
    retiredShapes_.push_back(std::move(e.shape));
  }
  structureDirty_ = true;
  colliderIndex_.erase(e.collider);
  std::erase_if(colliders_, [&e](const auto& p) { return p.get() == &e; });
}

void Sim::forgetBody(BodyEntry& b) {
  // Constraints point at the body, so they are removed before it; with both ends cleared, the
  // joint has to be connected anew.
  for (auto& j : joints_)
    if (j->a == &b || j->b == &b) {
      removeConstraint(*j);
      j->a = j->b = nullptr;
      j->needsRebuild = true;
    }
  if (btRigidBody* r = b.rigid(); r && b.sim.inWorld && !b.kinematic()) {
    // Saved on the component, so a body that is enabled again goes on at the speed it had.
    b.rb->velocity_ = fromBt(r->getLinearVelocity());
    b.rb->angularVelocity_ = fromBt(r->getAngularVelocity());
  }
  removeFromWorld(b.sim);
  for (auto& c : colliders_)
    if (c->body == &b) {
      // These pointers lead into the entry freed below. Each collider is placed again, under the
      // next body up its hierarchy or on its own.
      if (c->sim == &b.sim) c->sim = nullptr;
      if (c->own) c->own->body = nullptr;
      c->body = nullptr;
      c->needsRebuild = true;
    }
  structureDirty_ = true;
  std::erase(writeOrder_, &b);
  bodyIndex_.erase(b.rb);
  std::erase_if(bodies_, [&b](const auto& p) { return p.get() == &b; });
}

void Sim::purgeRemoved() {
  // Collected first, because forgetting erases from the vector being walked.
  std::vector<ColliderEntry*> colliders;
  for (auto& c : colliders_)
    if (c->removing) colliders.push_back(c.get());
  for (ColliderEntry* c : colliders) forgetCollider(*c);
  std::vector<BodyEntry*> bodies;
  for (auto& b : bodies_)
    if (b->removing) bodies.push_back(b.get());
  for (BodyEntry* b : bodies) forgetBody(*b);
  for (auto& j : joints_)
    if (j->removing) removeConstraint(*j);
  std::erase_if(joints_, [](const auto& j) { return j->removing; });
}

// --- placement ----------------------------------------------------------------------------

BodyEntry* Sim::resolveOwner(const Collider& c) const {
  // Starts at the collider's own object and takes the nearest registered body. One being removed
  // is passed over, so its colliders go to a body further up or to none.
  for (const Transform* t = &c.transform(); t; t = t->parent()) {
    if (auto* rb = t->gameObject().getComponent<Rigidbody>()) {
      auto it = bodyIndex_.find(rb);
      if (it != bodyIndex_.end() && !it->second->removing) return it->second;
    }
  }
  return nullptr;
}

ColliderFields Sim::fieldsOf(const ColliderEntry& e) const {
  const Collider& c = *e.collider;
  ColliderFields f;
  f.center = clean(c.center);
  f.trigger = c.isTrigger;
  f.layer = c.gameObject().layer();
  switch (e.kind) {
    case ColliderKind::controller: {
      const auto& cc = static_cast<const CharacterController&>(c);
      // Packed into one vector so that a plain comparison finds a change.
      f.a = clean(Vector3(cc.radius, cc.height, 0.0f));
      break;
    }
    case ColliderKind::box:
      f.a = clean(static_cast<const BoxCollider&>(c).size);
      break;
    case ColliderKind::sphere:
      f.radius = clean(static_cast<const SphereCollider&>(c).radius);
      break;
    case ColliderKind::capsule: {
      const auto& cap = static_cast<const CapsuleCollider&>(c);
      f.a = clean(Vector3(cap.radius, cap.height, static_cast<float>(cap.direction)));
      break;
    }
    case ColliderKind::unknown:
      break;
  }
  return f;
}

BodyFields Sim::fieldsOf(const Rigidbody& rb) const {
  BodyFields f;
  f.mass = clean(rb.mass);
  f.drag = clean(rb.drag);
  f.angularDrag = clean(rb.angularDrag);
  f.useGravity = rb.useGravity;
  f.isKinematic = rb.isKinematic;
  f.detection = rb.collisionDetection;
  f.constraints = rb.constraints;
  return f;
}

void Sim::updateUniformLayer(SimObject& s) const {
  s.uniformLayer = -1;
  for (const ColliderEntry* c : s.children) {
    if (!c) continue;
    if (s.uniformLayer == -1) {
      s.uniformLayer = c->layer();
    } else if (s.uniformLayer != c->layer()) {
      // -1 means both nothing seen and mixed, so the loop must stop here: for layers 3, 5, 3 a
      // further pass would set 3 again.
      s.uniformLayer = -1;
      return;
    }
  }
}

void Sim::placeCollider(ColliderEntry& e) {
  Geometry g;
  if (!geometryOf(*e.collider, e.kind, g)) {
    if (!e.warned) Log::warning(describe(*e.collider) + ": unknown collider shape, ignored");
    e.warned = true;
    return;
  }
  if (g.repaired && !e.warned) {
    Log::warning(describe(*e.collider) + ": negative or non-finite size, using a tiny one");
    e.warned = true;
  }
  BodyEntry* owner = e.isController ? nullptr : resolveOwner(*e.collider);
  const ColliderFields f = fieldsOf(e);
  // A trigger gets its own object even under a body, because contact response is switched off per
  // object and not per child shape.
  const bool standalone = e.isController || (f.trigger && !e.isController) || !owner;
  const bool unchanged = !e.needsRebuild && e.sim && f == e.fields && owner == e.body &&
                         standalone == (e.own != nullptr) && sameShape(g, e.geometry);
  if (unchanged) return;
  // Detached before the entry is refilled, while e.sim still names the old body's object, so that
  // body is marked for a rebuild.
  detach(e);
  e.fields = f;
  e.body = owner;
  e.geometry = g;
  if (e.shape) {
    e.shape->setUserPointer(nullptr);
    retiredShapes_.push_back(std::move(e.shape));
  }
  e.shape = makeShape(g);
  e.shape->setUserPointer(&e);
  // Recorded so the next sync does not take this pose for a move.
  e.version = e.collider->transform().version();
  e.needsRebuild = false;
  if (standalone) {
    attachStandalone(e);
  } else {
    owner->needsRebuild = true;
  }
}

void Sim::attachStandalone(ColliderEntry& e) {
  auto s = std::make_unique<SimObject>();
  s->kind =
      e.isController ? SimKind::controller : (e.trigger() ? SimKind::trigger : SimKind::solid);
  // Lets pairWanted tell a trigger's own body apart and count the trigger as moving.
  s->body = e.isController ? nullptr : e.body;
  s->children = {&e};
  s->uniformLayer = e.layer();
  const btTransform pose = toBt(e.geometry.position, e.geometry.rotation);
  if (e.isController) {
    // Zero mass makes Bullet mark the body static; the flags below turn it into a kinematic one.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, e.shape.get());
    auto body = std::make_unique<btRigidBody>(info);
    body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                            btCollisionObject::CF_KINEMATIC_OBJECT);
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    s->object = std::move(body);
  } else {
    s->object = std::make_unique<btCollisionObject>();
    s->object->setCollisionShape(e.shape.get());
    s->object->setWorldTransform(pose);
    int flags = e.trigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    flags |= s->body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    s->object->setCollisionFlags(flags);
  }
  // Static shapes stay asleep so Bullet skips them; they are refreshed by hand when moved.
  s->object->forceActivationState(s->kind == SimKind::solid || (!s->body && !e.isController)
                                      ? ISLAND_SLEEPING
                                      : DISABLE_DEACTIVATION);
  // Set before the object is added, because the pair filter reads it and refuses objects without
  // it.
  s->object->setUserPointer(s.get());
  if (btRigidBody* r = s->rigid()) {
    dynamics.addRigidBody(r, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  } else {
    dynamics.addCollisionObject(s->object.get(), btBroadphaseProxy::AllFilter,
                                btBroadphaseProxy::AllFilter);
  }
  s->inWorld = true;
  e.own = std::move(s);
  e.sim = e.own.get();
  // A new obstacle can touch sleeping bodies, which would not notice it by themselves.
  wakeAround(*e.own->object);
}

// --- bodies -------------------------------------------------------------------------------

void Sim::rebuildBody(BodyEntry& b) {
  // Constraints refer to this Bullet body and its old frame, so they are taken off first and
  // rebuilt afterwards.
  for (auto& j : joints_)
    if (j->a == &b || j->b == &b || !j->constraint) {
      removeConstraint(*j);
      j->needsRebuild = true;
    }
  btRigidBody* rigid = b.rigid();
  // Motion must survive a rebuild: a dynamic body in the world gives its current velocity,
  // otherwise the stored values apply.
  Vector3 linear = b.rb->velocity_, angular = b.rb->angularVelocity_;
  if (b.sim.inWorld && !b.kinematic()) {
    linear = fromBt(rigid->getLinearVelocity());
    angular = fromBt(rigid->getAngularVelocity());
  }
  removeFromWorld(b.sim);

  std::vector<ColliderEntry*> children;
  for (auto& c : colliders_)
    if (c->body == &b && !c->own && c->shape && !c->removing) {
      geometryOf(*c->collider, c->kind, c->geometry);
      c->version = c->collider->transform().version();
      children.push_back(c.get());
    }

  const Transform& t = b.rb->transform();
  const Vector3 pos = t.position();
  const Quaternion rot = t.rotation();
  float weight = 0.0f;
  Vector3 sum;
  for (const ColliderEntry* c : children) {
    // Volume stands for mass, and the minimum avoids dividing by zero. Volumes 1 at x = 0 and 3 at
    // x = 4 put the centre at 12 / 4 = 3.
    const float w = std::max(volumeOf(c->geometry), 1e-9f);
    sum += c->geometry.position * w;
    weight += w;
  }
  b.com = children.empty() ? Vector3::zero() : Quaternion::inverse(rot) * (sum / weight - pos);

  const btTransform toLocal = toBt(pos + rot * b.com, rot).inverse();
  std::vector<btTransform> locals;
  for (const ColliderEntry* c : children)
    locals.push_back(toLocal * toBt(c->geometry.position, c->geometry.rotation));
  // One shape on the body's own frame goes in bare: Bullet sweeps only convex bodies (CCD).
  const bool bare = children.size() == 1 && (locals[0].getOrigin().length2() < 1e-10f &&
                                             std::fabs(locals[0].getRotation().w()) > 1.0f - 1e-7f);
  std::unique_ptr<btCompoundShape> compound;
  if (!bare) {
    compound = std::make_unique<btCompoundShape>(true, static_cast<int>(children.size()));
    for (std::size_t i = 0; i < children.size(); ++i)
      compound->addChildShape(locals[i], children[i]->shape.get());
  }
  for (ColliderEntry* c : children) c->sim = &b.sim;
  // The new shape is set before the next line frees the old compound.
  rigid->setCollisionShape(bare ? children[0]->shape.get() : compound.get());
  b.sim.compound = std::move(compound);
  // The same order as the compound's child shapes; placeColliderPose finds shapes by this index.
  b.sim.children = children;
  updateUniformLayer(b.sim);

  b.fields = fieldsOf(*b.rb);
  const BodyFields& f = b.fields;
  if (f.isKinematic) {
    // setMassProps with zero mass sets the static flag, so the flag can only be cleared after this
    // call.
    rigid->setMassProps(0.0f, btVector3(0, 0, 0));
    rigid->setCollisionFlags((rigid->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                             btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    float mass = f.mass;
    if (!(mass > 0.0f)) {
      Log::warning(describe(*b.rb) + ": mass must be positive, using 1");
      mass = 1.0f;
      // Written back to the component and the snapshot, so the next sync sees no difference and
      // the warning is not repeated.
      b.rb->mass = 1.0f;
      b.fields.mass = 1.0f;
    }
    btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);  // no shape: still turnable
    if (!children.empty()) rigid->getCollisionShape()->calculateLocalInertia(mass, inertia);
    rigid->setCollisionFlags(
        rigid->getCollisionFlags() &
        ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT));
    rigid->setMassProps(mass, inertia);
    // Forced, because setActivationState would not leave the DISABLE_DEACTIVATION of an earlier
    // kinematic phase.
    rigid->forceActivationState(ACTIVE_TAG);
    rigid->setDeactivationTime(0.0f);
  }
  // addRigidBody gives the body the world's gravity unless this flag is set, so it must be set
  // before the body is added.
  rigid->setFlags(f.useGravity ? rigid->getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                               : rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  rigid->setDamping(dampingFor(f.drag, lastStep), dampingFor(f.angularDrag, lastStep));
  auto factor = [&f](RigidbodyConstraints flag) {
    return hasFlag(f.constraints, flag) ? 0.0f : 1.0f;
  };
  rigid->setLinearFactor(btVector3(factor(RigidbodyConstraints::freezePositionX),
                                   factor(RigidbodyConstraints::freezePositionY),
                                   factor(RigidbodyConstraints::freezePositionZ)));
  rigid->setAngularFactor(btVector3(factor(RigidbodyConstraints::freezeRotationX),
                                    factor(RigidbodyConstraints::freezeRotationY),
                                    factor(RigidbodyConstraints::freezeRotationZ)));
  const float extent = smallestExtent(children);
  const bool ccd = f.detection == CollisionDetection::continuous && !f.isKinematic;
  // Zero turns continuous detection off. An extent of 0.5 starts sweeps beyond 0.25 of motion per
  // step, with a sphere of radius 0.2.
  rigid->setCcdMotionThreshold(ccd ? extent * 0.5f : 0.0f);
  rigid->setCcdSweptSphereRadius(ccd ? extent * 0.4f : 0.0f);
  rigid->setSleepingThresholds(0.1f, 0.1f);

  const btTransform frame = b.frame();
  rigid->setWorldTransform(frame);
  rigid->setInterpolationWorldTransform(frame);
  if (!f.isKinematic) rigid->setCenterOfMassTransform(frame);
  dynamics.addRigidBody(rigid, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  // Clears gravity left from a time when it was switched on, as the flag only stops Bullet from
  // setting it.
  if (!f.useGravity) rigid->setGravity(btVector3(0, 0, 0));
  if (f.isKinematic) {
    rigid->setLinearVelocity(btVector3(0, 0, 0));
    rigid->setAngularVelocity(btVector3(0, 0, 0));
  } else {
    // Bullet applies the frozen axes to forces only, not to a velocity set directly.
    rigid->setLinearVelocity(toBt(linear) * rigid->getLinearFactor());
    rigid->setAngularVelocity(toBt(angular) * rigid->getAngularFactor());
    rigid->activate(true);
  }
  rigid->setInterpolationLinearVelocity(rigid->getLinearVelocity());
  rigid->setInterpolationAngularVelocity(rigid->getAngularVelocity());
  b.sim.inWorld = true;
  b.depth = depthOf(t);
  b.version = t.version();
  b.needsRebuild = false;
}

void Sim::sortWriteOrder() {
  writeOrder_.clear();
  for (auto& b : bodies_)
    if (b->sim.inWorld && !b->kinematic()) writeOrder_.push_back(b.get());
  std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                   [](const BodyEntry* a, const BodyEntry* b) { return a->depth < b->depth; });
}

void Sim::rebuildStructure() {
  // Cleared first, so that marks set during the rebuild, as purging does, lead to another pass.
  structureDirty_ = false;
  purgeRemoved();
  // Colliders go before bodies because placing them assigns owners and marks bodies for a rebuild;
  // joints come last, as they need finished bodies.
  for (auto& c : colliders_) placeCollider(*c);
  for (auto& b : bodies_)
    if (b->needsRebuild) rebuildBody(*b);
  for (auto& j : joints_) refreshConnection(*j);
  for (auto& j : joints_)
    if (j->needsRebuild) rebuildJoint(*j);
  // Freed only now, when the bodies that used these shapes have been rebuilt.
  retiredShapes_.clear();
  sortWriteOrder();
}

}  // namespace engine::physics_detail
