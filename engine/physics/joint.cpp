/*
 * Exposes a joint's settings to reflection and passes its life cycle to the physics simulation,
 * which makes the actual constraint or spring. Enabling registers the joint; disabling or
 * destroying drops it. Connecting and clearing change just the joint's own fields and flag, which
 * the simulation reads when it refreshes the joint.
 */
#include "engine/physics/joint.h"

#include "engine/core/transform.h"
#include "engine/physics/internal/service_access.h"
#include "engine/physics/internal/sim.h"

namespace engine {

// After bodies, so the bodies it links exist when it is set up.
CASA_REFLECT(Joint, "Joint") {
  t.field("connectedBody", &Joint::connectedBody);
  t.field("anchor", &Joint::anchor);
  t.field("axis", &Joint::axis);
  t.field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor);
  t.field("connectedAnchor", &Joint::connectedAnchor);
  t.field("enableCollision", &Joint::enableCollision);
  t.op("Clear", &Joint::clear);
  t.executionOrder(-29000);
}

void Joint::connect(Rigidbody* target) {
  connectedBody = target;
  cleared_ = false;
  if (autoConfigureConnectedAnchor) {
    const Vector3 pivot = transform().transformPoint(anchor);
    connectedAnchor = target ? target->transform().inverseTransformPoint(pivot) : pivot;
  }
}

void Joint::clear() {
  connectedBody.reset();
  cleared_ = true;
}

Rigidbody* Joint::body() const { return getComponent<Rigidbody>(); }

void Joint::onEnable() { PhysicsWorld::of(world()).sim().addJoint(*this); }

void Joint::onDisable() {
  // A joint that is still alive can be dropped later; a dying one must go at once, before the
  // simulation's pointer to it dangles.
  if (auto* sim = physics_detail::simFor(*this)) sim->dropJoint(*this, !isAlive());
}

void Joint::onDestroy() {
  if (auto* sim = physics_detail::simFor(*this)) sim->dropJoint(*this, true);
}

}  // namespace engine
