/*
 * Implements the scene helpers and the two components the physics tests share: one records events
 * as text, the other drives a character controller every frame. The builders return references to
 * live objects, so a test can go on adjusting what it has just made.
 */
#include "tests/engine/physics/physics_fixture.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace physics_test {

CASA_REFLECT(EventLog, "test.EventLog") {}
CASA_REFLECT(Walker, "test.Walker") {}

int EventLog::count(std::string_view kind) const {
  return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const std::string& e) {
    // Compares the whole text before the first colon, so a partial kind does not match.
    return std::string_view(e).substr(0, e.find(':')) == kind;
  }));
}

std::vector<std::string> EventLog::changes() const {
  std::vector<std::string> out;
  for (const auto& e : events)
    if (e.find("Stay") == std::string::npos) out.push_back(e);
  return out;
}

void EventLog::note(const char* kind, engine::Collider& c) {
  events.push_back(std::string(kind) + ":" + c.gameObject().name);
}

void EventLog::hit(const char* kind, const engine::Collision& c) {
  // A collision without a game object is logged as "?" instead of being dereferenced.
  events.push_back(std::string(kind) + ":" + (c.gameObject ? c.gameObject->name : "?"));
  // Only collisions are stored here, so indices match those of events only while no trigger event
  // has been logged.
  collisions.push_back(c);
}

void Walker::update() {
  auto* cc = getComponent<engine::CharacterController>();
  const float dt = time().deltaTime();
  // On the ground a steady -1 keeps the capsule pressed to the floor. In the air speed builds up:
  // from 0, one 0.02 s frame gives about -0.196.
  fall = cc->isGrounded() ? -1.0f : fall - 9.81f * dt;
  seen |= cc->move((velocity + Vector3::up() * fall) * dt);
}

engine::GameObject& PhysicsScene::box(const std::string& name, const Vector3& position,
                                      const Vector3& size, engine::GameObject* parent) {
  engine::GameObject& go = w.create(name, parent);
  go.transform().setLocalPosition(position);
  // The size goes to the collider and not to the transform's scale, so child offsets and joint
  // anchors stay in world units.
  go.addComponent<engine::BoxCollider>().size = size;
  return go;
}

engine::GameObject& PhysicsScene::floor() {
  engine::GameObject& go = box("floor", {0, -0.5f, 0}, {40, 1, 40});
  go.tag = "Floor";
  return go;
}

engine::Rigidbody& PhysicsScene::body(engine::GameObject& go, bool kinematic) {
  auto& rb = go.addComponent<engine::Rigidbody>();
  rb.isKinematic = kinematic;
  return rb;
}

engine::GameObject& PhysicsScene::walker(const Vector3& feet) {
  engine::GameObject& go = w.create("player");
  go.tag = "Player";
  go.transform().setPosition(feet);
  auto& cc = go.addComponent<engine::CharacterController>();
  cc.height = 2.0f;
  cc.radius = 0.4f;
  // Half the height, which puts the bottom of the capsule at the object's origin.
  cc.center = {0, 1, 0};
  cc.skinWidth = 0.02f;
  go.addComponent<Walker>();
  return go;
}

int PhysicsScene::layer(const std::string& name) {
  engine::LayerTable& layers = world().layers();
  int index = layers.index(name);
  // Runs only for an unknown name, and claims the first unnamed slot from 8 up. Setting index ends
  // the search; if no slot is free, the result stays negative.
  for (int i = 8; index < 0 && i < engine::LayerTable::count; ++i)
    if (layers.name(i).empty()) {
      layers.setName(i, name);
      index = i;
    }
  return index;
}

}  // namespace physics_test
