#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/controller_hit.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/headless_world.h"

namespace physics_test {

using engine::Vector3;

// Writes every physics event it hears as "kind:otherObject".
class EventLog : public engine::Behaviour {
  CASA_TYPE(EventLog, engine::Behaviour)

 public:
  std::vector<std::string> events;
  std::vector<engine::Collision> collisions;

  void onTriggerEnter(engine::Collider& c) override { note("triggerEnter", c); }
  void onTriggerStay(engine::Collider& c) override { note("triggerStay", c); }
  void onTriggerExit(engine::Collider& c) override { note("triggerExit", c); }
  void onCollisionEnter(const engine::Collision& c) override { hit("collisionEnter", c); }
  void onCollisionStay(const engine::Collision& c) override { hit("collisionStay", c); }
  void onCollisionExit(const engine::Collision& c) override { hit("collisionExit", c); }

  int count(std::string_view kind) const;
  // Events other than stays, in order.
  std::vector<std::string> changes() const;

 private:
  void note(const char* kind, engine::Collider& c);
  void hit(const char* kind, const engine::Collision& c);
};

// Moves its character controller like player code: walking velocity plus gravity.
class Walker : public engine::Behaviour {
  CASA_TYPE(Walker, engine::Behaviour)

 public:
  Vector3 velocity;
  float fall = 0.0f;
  engine::CollisionFlags seen = engine::CollisionFlags::none;
  std::vector<engine::ControllerHit> hits;

  void update() override;
  void onControllerColliderHit(const engine::ControllerHit& h) override { hits.push_back(h); }
};

// One physics step per frame (0.02 s) on a virtual clock.
class PhysicsScene {
 public:
  casa::test::HeadlessWorld w{0.02};

  engine::World& world() { return w.world(); }
  engine::PhysicsWorld& physics() { return engine::PhysicsWorld::of(w.world()); }

  engine::GameObject& box(const std::string& name, const Vector3& position, const Vector3& size,
                          engine::GameObject* parent = nullptr);
  // A large static slab whose top is at y = 0, tagged "Floor".
  engine::GameObject& floor();
  engine::Rigidbody& body(engine::GameObject& go, bool kinematic = false);
  // A walking controller whose feet are at `feet`: height 2, radius 0.4, skin 0.02.
  engine::GameObject& walker(const Vector3& feet);
  int layer(const std::string& name);
};

}  // namespace physics_test
