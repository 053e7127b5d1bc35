// Joints: hinge and cone-twist constraints in Bullet; springs as forces before each step.
#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/internal/sim.h"
#include "engine/physics/spring_joint.h"

namespace engine::physics_detail {
namespace {

// A frame whose X axis is `twist` and whose Y axis is `swing` made perpendicular to it.
btMatrix3x3 jointBasis(Vector3 twist, Vector3 swing) {
  Vector3::orthoNormalize(twist, swing);
  const Vector3 third = Vector3::cross(twist, swing);
  // btMatrix3x3 takes its values row by row, so the three axes end up as columns: twist (1,0,0)
  // and swing (0,1,0) give the identity.
  return btMatrix3x3(twist.x, swing.x, third.x, twist.y, swing.y, third.y, twist.z, swing.z,
                     third.z);
}

Vector3 worldConnectedAnchor(const Joint& j) {
  if (Rigidbody* c = j.connectedBody.get()) return c->transform().transformPoint(j.connectedAnchor);
  return j.connectedAnchor;
}

}  // namespace

void Sim::addJoint(Joint& j) {
  structureDirty_ = true;
  for (auto& e : joints_)
    if (e->joint == &j) {
      // Enabled again before a deferred drop was carried out: the entry is reused, so a joint has
      // one entry at most.
      e->removing = false;
      e->needsRebuild = true;
      return;
    }
  auto e = std::make_unique<JointEntry>();
  e->joint = &j;
  joints_.push_back(std::move(e));
}

// With `now` the entry goes immediately; otherwise it is just marked, and addJoint can still take
// the mark back. Dropping a joint that has no entry removes nothing.
void Sim::dropJoint(Joint& j, bool now) {
  structureDirty_ = true;
  for (auto it = joints_.begin(); it != joints_.end(); ++it) {
    if ((*it)->joint != &j) continue;
    if (!now) {
      (*it)->removing = true;
      return;
    }
    removeConstraint(**it);
    joints_.erase(it);
    return;
  }
}

// A snapshot of the settings a constraint is built from; refreshConnection compares it with the
// last one to spot edits. The slots l0 to l3 change meaning with the joint type. A spring's
// distances and strengths are absent because applySprings reads them afresh on each call.
JointFields Sim::fieldsOf(const Joint& j) const {
  JointFields f;
  f.connected = j.connectedBody.get();
  f.anchor = j.anchor;
  f.axis = j.axis;
  f.connectedAnchor = j.connectedAnchor;
  f.autoConfigure = j.autoConfigureConnectedAnchor;
  f.enableCollision = j.enableCollision;
  f.cleared = j.cleared_;
  if (auto* h = dynamic_cast<const HingeJoint*>(&j)) {
    f.useLimits = h->useLimits;
    f.l0 = h->minAngle;
    f.l1 = h->maxAngle;
  } else if (auto* c = dynamic_cast<const CharacterJoint*>(&j)) {
    f.swingAxis = c->swingAxis;
    f.l0 = c->lowTwistLimit;
    f.l1 = c->highTwistLimit;
    f.l2 = c->swing1Limit;
    f.l3 = c->swing2Limit;
  }
  return f;
}

void Sim::removeConstraint(JointEntry& j) {
  // Bullet's world keeps a raw pointer to the constraint, so it must be taken out there before it
  // is freed.
  if (j.constraint) dynamics.removeConstraint(j.constraint.get());
  j.constraint.reset();
}

// Notices connections made or cleared by writing the field, and bodies that went away.
void Sim::refreshConnection(JointEntry& j) {
  Joint& joint = *j.joint;
  Rigidbody* now = joint.connectedBody.get();
  // On the first look a missing body means the joint is fixed to the world. Later, a change to no
  // body means the connection was lost, and the joint goes inert.
  const bool first = !j.configured;
  if (first || now != j.seenConnection) {
    if (now) {
      joint.cleared_ = false;
    } else if (!first) {
      joint.cleared_ = true;
    }
    if (joint.autoConfigureConnectedAnchor && !joint.cleared_) {
      const Vector3 pivot = joint.transform().transformPoint(joint.anchor);
      // The connected anchor is the pivot as it stands now, seen from the other side. A pivot at
      // world (2,1,0) and an unrotated, unscaled body at (2,0,0) give (0,1,0).
      joint.connectedAnchor = now ? now->transform().inverseTransformPoint(pivot) : pivot;
    }
    j.seenConnection = now;
    j.configured = true;
    j.needsRebuild = true;
  }
  if (fieldsOf(joint) != j.fields) j.needsRebuild = true;
}

void Sim::rebuildJoint(JointEntry& j) {
  removeConstraint(j);
  // Reset before the early returns below, so a joint that cannot be built has no bodies and
  // applySprings skips it.
  j.a = j.b = nullptr;
  j.needsRebuild = false;
  Joint& joint = *j.joint;
  j.fields = fieldsOf(joint);
  if (joint.cleared_) return;  // inert until connected again
  Rigidbody* own = joint.body();
  auto ownIt = own ? bodyIndex_.find(own) : bodyIndex_.end();
  if (ownIt == bodyIndex_.end() || !ownIt->second->sim.inWorld) return;
  BodyEntry* a = ownIt->second;
  BodyEntry* b = nullptr;
  if (Rigidbody* c = joint.connectedBody.get()) {
    auto it = bodyIndex_.find(c);
    if (it == bodyIndex_.end() || !it->second->sim.inWorld) return;
    b = it->second;
  }
  // Set once both ends are known to be in the world. A null `b` from here on means the joint hangs
  // on a fixed point.
  j.a = a;
  j.b = b;
  if (dynamic_cast<SpringJoint*>(&joint)) return;  // springs push with forces

  const Transform& t = joint.transform();
  const Vector3 pivot = t.transformPoint(joint.anchor);
  const Vector3 twist = t.transformDirection(joint.axis).normalized();
  const Vector3 swing = dynamic_cast<CharacterJoint*>(&joint)
                            ? t.transformDirection(static_cast<CharacterJoint&>(joint).swingAxis)
                            : Vector3::up();
  // An axis of zero length has no direction to build a frame from, so the X axis stands in.
  const btMatrix3x3 basis = jointBasis(twist.sqrMagnitude() > 0 ? twist : Vector3::right(), swing);
  const btTransform worldA(basis, toBt(pivot));
  // Both frames share one basis, so a cone-twist joint counts its angles from the pose the bodies
  // have at this moment.
  const btTransform worldB(basis, toBt(worldConnectedAnchor(joint)));
  btRigidBody& ra = *a->rigid();
  // A Bullet constraint needs two bodies, so its shared immovable one takes the world's side. That
  // body sits at the origin, which is why worldB serves as frameB unchanged.
  btRigidBody& rb = b ? *b->rigid() : btTypedConstraint::getFixedBody();
  const btTransform frameA = ra.getWorldTransform().inverse() * worldA;
  const btTransform frameB = b ? rb.getWorldTransform().inverse() * worldB : worldB;
  if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
    // Bullet's hinge turns about the frames' Z axis.
    const btVector3 axisA = frameA.getBasis().getColumn(0);
    const btVector3 axisB = frameB.getBasis().getColumn(0);
    auto c = std::make_unique<btHingeConstraint>(ra, rb, frameA.getOrigin(), frameB.getOrigin(),
                                                 axisA, axisB);
    if (hinge->useLimits)
      c->setLimit(hinge->minAngle * mathf::deg2Rad, hinge->maxAngle * mathf::deg2Rad);
    j.constraint = std::move(c);
  } else if (auto* cj = dynamic_cast<CharacterJoint*>(&joint)) {
    auto c = std::make_unique<btConeTwistConstraint>(ra, rb, frameA, frameB);
    // Bullet has one twist span, the same in both directions, so the wider limit counts: -20 and
    // 70 degrees allow 70 each way.
    const float twistSpan = std::max(std::fabs(cj->lowTwistLimit), std::fabs(cj->highTwistLimit));
    // Bullet's first swing span turns about the frame's Z axis and the second about Y, the swing
    // axis, hence swing2Limit goes first.
    c->setLimit(cj->swing2Limit * mathf::deg2Rad, cj->swing1Limit * mathf::deg2Rad,
                twistSpan * mathf::deg2Rad);
    j.constraint = std::move(c);
  } else {
    return;
  }
  // Firmer than Bullet's default so fast swings do not pull the anchors apart.
  j.constraint->setParam(BT_CONSTRAINT_ERP, 0.8f);
  // The second argument switches collisions between the linked bodies off, so the flag is
  // inverted.
  dynamics.addConstraint(j.constraint.get(), !joint.enableCollision);
  // A sleeping body would not respond to the new constraint.
  ra.activate(true);
  if (b) rb.activate(true);
}

// Pulls or pushes the anchors back into the range from minDistance to maxDistance. The forces are
// based on current poses and velocities, so this has to run anew for each step.
void Sim::applySprings() {
  for (auto& j : joints_) {
    auto* spring = dynamic_cast<SpringJoint*>(j->joint);
    if (!spring || !j->a || spring->isInert() || !spring->isActiveAndEnabled()) continue;
    const Vector3 pa = spring->transform().transformPoint(spring->anchor);
    const Vector3 pb = worldConnectedAnchor(*spring);
    const Vector3 d = pb - pa;
    const float distance = d.magnitude();
    // Anchors that coincide give no direction to push in.
    if (distance < 1e-6f) continue;
    float stretch = 0.0f;
    if (distance > spring->maxDistance) stretch = distance - spring->maxDistance;
    // Positive stretch pulls together, negative pushes apart. With a range of 1 to 2, a distance
    // of 2.5 gives 0.5 and a distance of 0.6 gives -0.4; inside the range there is neither spring
    // force nor damping.
    if (distance < spring->minDistance) stretch = distance - spring->minDistance;
    if (stretch == 0.0f) continue;
    const Vector3 dir = d / distance;
    btRigidBody* ra = j->a->rigid();
    btRigidBody* rb = j->b ? j->b->rigid() : nullptr;
    const btVector3 relA = toBt(pa) - ra->getCenterOfMassPosition();
    // Velocity of the far anchor minus that of the near one. Along `dir` it is positive while the
    // gap grows.
    btVector3 closing = -ra->getVelocityInLocalPoint(relA);
    btVector3 relB(0, 0, 0);
    if (rb) {
      relB = toBt(pb) - rb->getCenterOfMassPosition();
      closing += rb->getVelocityInLocalPoint(relB);
    }
    const float speed = Vector3::dot(fromBt(closing), dir);
    // With spring 100, stretch 0.5, damper 5 and a gap growing at 2, the force is 50 + 10 = 60
    // towards the other anchor. If the gap shrinks at 2 it drops to 40, which damps the swing.
    const Vector3 force = dir * (spring->spring * stretch + spring->damper * speed);
    if (!j->a->kinematic()) {
      // relA is the world-space offset from the centre of mass, so a pull away from the centre
      // also turns the body.
      ra->applyForce(toBt(force), relA);
      ra->activate(true);
    }
    if (rb && !j->b->kinematic()) {
      rb->applyForce(toBt(-force), relB);
      rb->activate(true);
    }
  }
}

}  // namespace engine::physics_detail
