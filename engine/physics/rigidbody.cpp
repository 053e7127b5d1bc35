/*
 * Passes the component's calls to its Bullet body when one is in the simulation, and otherwise to
 * the stored velocities or the transform. The live() helper picks between the two and may first
 * bring the simulation up to date. Forces, torques and move targets wait in the BodyEntry until
 * the next step, while impulses and velocity writes reach Bullet at once. The stored velocities
 * seed the body when it is built.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/transform.h"
#include "engine/physics/internal/service_access.h"
#include "engine/physics/internal/sim.h"

namespace engine {

using physics_detail::BodyEntry;
using physics_detail::fromBt;
using physics_detail::toBt;

CASA_REFLECT(Rigidbody, "Rigidbody") {
  t.field("mass", &Rigidbody::mass);
  t.field("drag", &Rigidbody::drag);
  t.field("angularDrag", &Rigidbody::angularDrag);
  t.field("useGravity", &Rigidbody::useGravity);
  t.field("isKinematic", &Rigidbody::isKinematic);
  t.field("collisionDetection", &Rigidbody::collisionDetection);
  t.field("constraints", &Rigidbody::constraints);
  t.op("WakeUp", &Rigidbody::wakeUp);
  t.op("Sleep", &Rigidbody::sleep);
  t.executionOrder(-30000);
}

namespace {

// The body in the simulation, built on demand so a call right after set-up holds.
BodyEntry* live(const Rigidbody& rb) {
  auto* sim = physics_detail::simFor(rb);
  return sim ? sim->liveBody(rb) : nullptr;
}

BodyEntry* dynamicBody(const Rigidbody& rb) {
  BodyEntry* b = live(rb);
  return b && !b->kinematic() ? b : nullptr;
}

}  // namespace

void Rigidbody::onEnable() { PhysicsWorld::of(world()).sim().addBody(*this); }

void Rigidbody::onDisable() {
  // An object that is only disabled is dropped later, so enabling it again before the next rebuild
  // keeps its body. A dying one must go now, because the entry holds a pointer to this component.
  if (auto* sim = physics_detail::simFor(*this)) sim->dropBody(*this, !isAlive());
}

void Rigidbody::onDestroy() {
  if (auto* sim = physics_detail::simFor(*this)) sim->dropBody(*this, true);
}

Vector3 Rigidbody::velocity() const {
  if (BodyEntry* b = live(*this)) return fromBt(b->rigid()->getLinearVelocity());
  return velocity_;
}

void Rigidbody::setVelocity(const Vector3& value) {
  velocity_ = value;
  if (BodyEntry* b = dynamicBody(*this)) {
    // The linear factor is 0 on frozen axes: with Y frozen, (3, 5, 0) becomes (3, 0, 0).
    b->rigid()->setLinearVelocity(toBt(value) * b->rigid()->getLinearFactor());
    b->rigid()->activate(true);
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (BodyEntry* b = live(*this)) return fromBt(b->rigid()->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vector3& value) {
  angularVelocity_ = value;
  if (BodyEntry* b = dynamicBody(*this)) {
    b->rigid()->setAngularVelocity(toBt(value) * b->rigid()->getAngularFactor());
    b->rigid()->activate(true);
  }
}

Vector3 Rigidbody::pointVelocity(const Vector3& worldPoint) const {
  BodyEntry* b = live(*this);
  // Velocity at a point is v + w x r: spinning at (0, 2, 0), a point 1 along X from the centre
  // moves at (0, 0, -2).
  if (!b) return velocity_ + Vector3::cross(angularVelocity_, worldPoint - worldCenterOfMass());
  btRigidBody* r = b->rigid();
  return fromBt(r->getVelocityInLocalPoint(toBt(worldPoint) - r->getCenterOfMassPosition()));
}

void Rigidbody::addForce(const Vector3& force, ForceMode mode) {
  // Acting at the centre of mass makes the arm zero, so no torque arises.
  addForceAtPosition(force, worldCenterOfMass(), mode);
}

void Rigidbody::addRelativeForce(const Vector3& force, ForceMode mode) {
  addForce(transform().transformDirection(force), mode);
}

void Rigidbody::addForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  BodyEntry* b = live(*this);
  if (b && b->kinematic()) return;
  const Vector3 arm = position - worldCenterOfMass();
  // Uses the mass the body was last built with, since a new value of the field applies only from
  // the next step.
  const float m = b ? b->fields.mass : (mass > 0.0f ? mass : 1.0f);
  if (!b) {  // out of the simulation: only instant changes are kept
    if (mode == ForceMode::impulse) velocity_ += force / m;
    if (mode == ForceMode::velocityChange) velocity_ += force;
    return;
  }
  btRigidBody* r = b->rigid();
  switch (mode) {
    case ForceMode::force:
    case ForceMode::acceleration: {
      // Bullet divides by mass, so an acceleration of 3 on mass 2 is queued as a force of 6.
      const Vector3 f = mode == ForceMode::force ? force : force * m;
      b->force += f;
      b->torque += Vector3::cross(arm, f);
      break;
    }
    case ForceMode::impulse:
      r->applyImpulse(toBt(force), toBt(arm));
      break;
    case ForceMode::velocityChange:
      r->applyImpulse(toBt(force * m), toBt(arm));
      break;
  }
  r->activate(true);
}

void Rigidbody::addTorque(const Vector3& torque, ForceMode mode) {
  BodyEntry* b = dynamicBody(*this);
  if (!b) {
    if (mode == ForceMode::velocityChange) angularVelocity_ += torque;
    return;
  }
  btRigidBody* r = b->rigid();
  switch (mode) {
    case ForceMode::force:
      b->torque += torque;
      break;
    case ForceMode::acceleration:
      // Kept apart from torque because it ignores inertia; applyForces turns it into a velocity
      // change.
      b->angularAccel += torque;
      break;
    case ForceMode::impulse:
      r->applyTorqueImpulse(toBt(torque));
      break;
    case ForceMode::velocityChange:
      r->setAngularVelocity(r->getAngularVelocity() + toBt(torque) * r->getAngularFactor());
      break;
  }
  r->activate(true);
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::setPosition(const Vector3& value) {
  transform().setPosition(value);
  // Drops a pending move, which would otherwise undo this teleport at the next step.
  if (BodyEntry* b = live(*this)) b->movePosition.reset();
}

void Rigidbody::setRotation(const Quaternion& value) {
  transform().setRotation(value);
  if (BodyEntry* b = live(*this)) b->moveRotation.reset();
}

void Rigidbody::movePosition(const Vector3& target) {
  if (BodyEntry* b = live(*this)) {
    // A later call before the step replaces this target.
    b->movePosition = target;
  } else {
    transform().setPosition(target);
  }
}

void Rigidbody::moveRotation(const Quaternion& target) {
  if (BodyEntry* b = live(*this)) {
    b->moveRotation = target.normalized();
  } else {
    transform().setRotation(target);
  }
}

Vector3 Rigidbody::worldCenterOfMass() const {
  const Transform& t = transform();
  BodyEntry* b = live(*this);
  // The com offset is in the body's rotated but unscaled frame.
  return b ? t.position() + t.rotation() * b->com : t.position();
}

void Rigidbody::sleep() {
  if (BodyEntry* b = dynamicBody(*this)) {
    btRigidBody* r = b->rigid();
    r->setLinearVelocity(btVector3(0, 0, 0));
    r->setAngularVelocity(btVector3(0, 0, 0));
    // A force still queued for the next step wakes the body again in applyForces.
    r->forceActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::wakeUp() {
  if (BodyEntry* b = dynamicBody(*this)) b->rigid()->activate(true);
}

bool Rigidbody::isSleeping() const {
  // Kinematic and absent bodies count as awake.
  BodyEntry* b = dynamicBody(*this);
  return b && !b->rigid()->isActive();
}

}  // namespace engine
