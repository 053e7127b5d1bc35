/*
 * Puts event logs on trigger zones and on the things that meet them, steps the physics world, and
 * compares the enter and exit events recorded. Controllers, kinematic bodies and a dynamic ball
 * take the moving part. Comparisons through changes() cover the whole sequence, so a repeated or
 * stray event fails as surely as a missing one; triggerStay events are counted separately. One
 * scene is run once per way of ending an overlap, with the controller standing still so that only
 * the change to the zone can cause the exit.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/transform.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

class TriggersTest : public ::testing::Test, public PhysicsScene {
 protected:
  // The object is always named "zone", and the expected strings such as "triggerEnter:zone" depend
  // on that. The flag is flipped after the box is built, so no step may run in between or the zone
  // would start out solid.
  engine::GameObject& zone(const Vector3& position, const Vector3& size) {
    auto& go = box("zone", position, size);
    go.getComponent<engine::BoxCollider>()->isTrigger = true;
    return go;
  }
};

TEST_F(TriggersTest, ControllerWalkingThroughAZoneEntersOnceAndExitsOnce) {
  floor();
  auto& z = zone({3, 1, 0}, {1, 2, 2});
  auto& zoneLog = z.addComponent<EventLog>();
  auto& player = walker({0, 0.05f, 0});
  auto& playerLog = player.addComponent<EventLog>();
  player.getComponent<Walker>()->velocity = {2, 0, 0};

  // The zone spans x 2.5 to 3.5. At 2 m/s the controller's middle is at 2.4 after 1.2 s, 0.1 short
  // of the near face, so the overlap comes from the controller's own width.
  w.stepSeconds(1.2);  // inside: x = 2.4
  EXPECT_EQ(zoneLog.changes(), std::vector<std::string>{"triggerEnter:player"});
  EXPECT_GT(zoneLog.count("triggerStay"), 0);
  w.stepSeconds(1.8);  // well past it
  EXPECT_EQ(zoneLog.changes(),
            (std::vector<std::string>{"triggerEnter:player", "triggerExit:player"}));
  EXPECT_EQ(playerLog.changes(),
            (std::vector<std::string>{"triggerEnter:zone", "triggerExit:zone"}));
  // Three seconds at 2 m/s make 6 m, so 5.5 leaves half a metre of slack; a solid box would have
  // held the player near x = 2.5.
  EXPECT_GT(player.transform().position().x, 5.5f);  // the zone never blocked it
}

// The name becomes the test's suffix, so it has to be unique and made of letters, digits or
// underscores, as GoogleTest demands. The action gets the world as well because destroying and
// layer rules go through it.
struct SwitchOff {
  const char* name;
  std::function<void(engine::GameObject& zone, engine::World& world)> apply;
};

class ZoneSwitchOffTest : public TriggersTest, public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(ZoneSwitchOffTest, ExitReachesTheControllerStandingInside) {
  floor();
  auto& z = zone({0, 1, 0}, {3, 2, 3});
  auto& player = walker({0, 0.05f, 0});
  // The log sits on the player because one of the ways destroys the zone, and a log on the zone
  // would go with it.
  auto& playerLog = player.addComponent<EventLog>();
  w.step(5);
  // Without a recorded enter there is no overlap to end, and the exit check below would prove
  // nothing.
  ASSERT_EQ(playerLog.changes(), std::vector<std::string>{"triggerEnter:zone"});

  GetParam().apply(z, world());
  w.step(5);
  EXPECT_EQ(playerLog.changes(),
            (std::vector<std::string>{"triggerEnter:zone", "triggerExit:zone"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ZoneSwitchOffTest,
    ::testing::Values(
        SwitchOff{"disabled",
                  [](engine::GameObject& z, engine::World&) {
                    // Only the collider goes off; the zone's object stays active, unlike in the
                    // next case.
                    z.getComponent<engine::Collider>()->setEnabled(false);
                  }},
        SwitchOff{"deactivated", [](engine::GameObject& z, engine::World&) { z.setActive(false); }},
        SwitchOff{"destroyed", [](engine::GameObject& z, engine::World& w) { w.destroy(z); }},
        SwitchOff{"madeSolid",
                  [](engine::GameObject& z, engine::World&) {
                    // The shapes still overlap afterwards, so the exit has to come from the change
                    // of kind and not from any movement.
                    z.getComponent<engine::Collider>()->isTrigger = false;
                  }},
        SwitchOff{"teleported",
                  [](engine::GameObject& z, engine::World&) {
                    // The zone is 3 m wide, so its nearest face ends up at x = 48.5, far from the
                    // player at 0.
                    z.transform().setPosition({50, 1, 0});
                  }},
        SwitchOff{"movedToAnotherLayer",
                  [](engine::GameObject& z, engine::World& w) {
                    w.layers().setName(9, "Quiet");
                    // Nothing moves here: the layer rule alone parts the pair, so an overlap
                    // already under way has to be checked against the rules again.
                    w.layers().setCollides(9, 0, false);
                    z.setLayer(9);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// An enemy walking on its agent (kinematic body) into a door's notice box (a trigger child of
// the door's kinematic body): both sides hear it, the door on its body's object too.
TEST_F(TriggersTest, KinematicBodyWalksIntoAKinematicBodysTriggerChild) {
  for (const bool layersMeet : {true, false}) {
    SCOPED_TRACE(layersMeet);
    // Each pass builds its own scene, so the layer rule and the logs of the first pass can't leak
    // into the second.
    PhysicsScene s;
    const int zones = s.layer("Zones");
    const int enemies = s.layer("Enemy");
    s.world().layers().setCollides(zones, enemies, layersMeet);
    auto& door = s.box("door", {3, 1, 0}, {0.1f, 2, 1});
    s.body(door, true);
    auto& doorLog = door.addComponent<EventLog>();
    auto& notice = s.box("notice", {0, 0, 0}, {1.5f, 2, 1.5f}, &door);
    notice.getComponent<engine::Collider>()->isTrigger = true;
    notice.setLayer(zones);
    auto& enemy = s.w.create("enemy");
    enemy.setLayer(enemies);
    enemy.transform().setPosition({0, 1, 0});
    enemy.addComponent<engine::CapsuleCollider>();
    s.body(enemy, true);
    auto& enemyLog = enemy.addComponent<EventLog>();

    for (int i = 0; i < 200; ++i) {  // 6 m at 1.5 m/s: through the door and out
      // The transform is set directly, 3 cm per step. That is small beside the 1.5 m box, so no
      // step can jump over the zone and miss the enter.
      enemy.transform().setPosition(enemy.transform().position() + Vector3(0.03f, 0, 0));
      s.w.step();
    }
    const auto expected = layersMeet
                              ? std::vector<std::string>{"triggerEnter:enemy", "triggerExit:enemy"}
                              : std::vector<std::string>{};
    EXPECT_EQ(doorLog.changes(), expected);
    // Only the number of events is compared on the enemy's side, 2 or 0, which leaves open the
    // name under which it hears the other party.
    EXPECT_EQ(enemyLog.changes().size(), expected.size());
    EXPECT_EQ(enemyLog.count("collisionEnter"), 0);  // kinematic against kinematic: no contact
  }
}

TEST_F(TriggersTest, StaticZonesNeedABodyOrControllerToFire) {
  auto& z = zone({0, 0, 0}, {2, 2, 2});
  auto& zoneLog = z.addComponent<EventLog>();
  // The crate and the second zone both overlap the first zone, yet none of the three has a body,
  // so five steps must record nothing.
  box("staticCrate", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  auto& other = zone({0.5f, 0, 0}, {1, 1, 1});
  other.name = "otherZone";
  w.step(5);
  EXPECT_TRUE(zoneLog.events.empty());

  auto& ball = w.create("ball");
  ball.addComponent<engine::SphereCollider>().radius = 0.25f;
  auto& rb = body(ball);
  // The ball is created at the origin, inside the zone; without gravity it stays there for the
  // step that should report it.
  rb.useGravity = false;
  w.step();
  EXPECT_EQ(zoneLog.changes(), std::vector<std::string>{"triggerEnter:ball"});
}

}  // namespace
}  // namespace physics_test
