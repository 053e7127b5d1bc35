/*
 * Checks ray, line, sphere, box and capsule queries against boxes laid out along z. The shared
 * setup places one trigger and two solid boxes at known distances, so expected hits can be worked
 * out by hand. The later tests move, add and disable colliders between queries, or hang several
 * under one body, to check that answers follow the current scene and each collider's own layer.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::PhysicsWorld;
using engine::QueryTriggerInteraction;

// Along +z from the origin: a trigger at z 2.5-3.5, box "near" at 4.5-5.5 on Default, box "far"
// at 9.5-10.5 on "Walls".
class QueriesTest : public ::testing::Test, public PhysicsScene {
 protected:
  void SetUp() override {
    walls = layer("Walls");
    other = layer("Other");
    auto& t = box("zone", {0, 0, 3}, {1, 1, 1});
    t.getComponent<engine::Collider>()->isTrigger = true;
    box("near", {0, 0, 5}, {1, 1, 1});
    box("far", {0, 0, 10}, {1, 1, 1}).setLayer(walls);
  }
  // Builds a bit mask from layer names, for queries that should see only those layers.
  std::uint32_t mask(std::initializer_list<std::string_view> names) {
    return world().layers().mask(names);
  }
  int walls = 0, other = 0;
};

struct RayCase {
  const char* name;
  Vector3 origin;
  float maxDistance;
  std::vector<std::string_view> layers;  // empty: every layer
  QueryTriggerInteraction triggers;
  const char* expected;  // nullptr: no hit
  // Read only when a hit is expected; the cases with no hit leave it at 0.
  float distance;
};

class RayTableTest : public QueriesTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayTableTest, NearestHitFollowsMaskTriggersOriginAndDistance) {
  const RayCase& c = GetParam();
  std::uint32_t m = PhysicsWorld::allLayers;
  if (!c.layers.empty()) {
    m = 0;
    // Each name adds one bit, so the names must already be in the layer table; the fixture's setup
    // has registered the extra ones.
    for (auto n : c.layers) m |= 1u << world().layers().index(n);
  }
  // The direction has length 2 on purpose: distances are still expected in world units, so the
  // length must not scale them.
  const auto hit = physics().raycast(c.origin, {0, 0, 2}, c.maxDistance, m, c.triggers);
  if (!c.expected) {
    // The message is evaluated only when the check fails, and then there is a hit to read from.
    EXPECT_FALSE(hit) << hit->collider->gameObject().name;
    return;
  }
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, c.expected);
  EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
  EXPECT_EQ(hit->point, c.origin + Vector3(0, 0, c.distance));
  // The rays travel along +z, so the face they meet looks back along -z.
  EXPECT_EQ(hit->normal, Vector3(0, 0, -1));
}

constexpr auto kIgnore = QueryTriggerInteraction::ignore;
constexpr auto kGlobal = QueryTriggerInteraction::useGlobal;
constexpr float kInf = PhysicsWorld::infinity;

INSTANTIATE_TEST_SUITE_P(
    Rays, RayTableTest,
    ::testing::Values(
        RayCase{"nearestOfTwo", {0, 0, 0}, kInf, {}, kIgnore, "near", 4.5f},
        RayCase{"maskSkipsNearLayer", {0, 0, 0}, kInf, {"Walls"}, kIgnore, "far", 9.5f},
        RayCase{"maskWithNeither", {0, 0, 0}, kInf, {"Other"}, kGlobal, nullptr, 0},
        RayCase{"triggerHitByDefault", {0, 0, 0}, kInf, {}, kGlobal, "zone", 2.5f},
        RayCase{"triggerIgnoredOnRequest", {0, 0, 0}, kInf, {}, kIgnore, "near", 4.5f},
        RayCase{"originInsideIsNotAHit", {0, 0, 5}, kInf, {}, kIgnore, "far", 4.5f},
        RayCase{"originInsideTrigger", {0, 0.2f, 3}, kInf, {}, kGlobal, "near", 1.5f},
        RayCase{"shortOfTheHit", {0, 0, 0}, 4.49f, {}, kIgnore, nullptr, 0},
        RayCase{"justReachingIt", {0, 0, 0}, 4.51f, {}, kIgnore, "near", 4.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QueriesTest, AllHitsLineAndSphereCasts) {
  const auto all = physics().raycastAll({0, 0, 0}, {0, 0, 1});
  ASSERT_EQ(all.size(), 3u);
  // Checking the first and last entries pins the order from nearest to farthest. The trigger
  // counts because no trigger option is passed.
  EXPECT_EQ(all[0].collider->gameObject().name, "zone");
  EXPECT_EQ(all[2].collider->gameObject().name, "far");

  // The segment ends at z = 4, short of the near box at 4.5, so only the trigger can be hit.
  EXPECT_TRUE(physics().linecast({0, 0, 0}, {0, 0, 4}));
  EXPECT_FALSE(physics().linecast({0, 0, 0}, {0, 0, 4}, PhysicsWorld::allLayers, kIgnore));

  const auto sphere =
      physics().sphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, kInf, PhysicsWorld::allLayers, kIgnore);
  ASSERT_TRUE(sphere);
  EXPECT_EQ(sphere->collider->gameObject().name, "near");
  // The distance is how far the centre travels: a radius of 0.5 touches the face at 4.5 once the
  // centre is at 4.0.
  EXPECT_NEAR(sphere->distance, 4.0f, 2e-3f);
  EXPECT_NEAR(sphere->normal.z, -1.0f, 1e-3f);
  // Starting inside the near box, the sweep only finds what lies beyond.
  const auto fromInside =
      physics().sphereCast({0, 0, 5}, 0.2f, {0, 0, 1}, kInf, PhysicsWorld::allLayers, kIgnore);
  ASSERT_TRUE(fromInside);
  EXPECT_EQ(fromInside->collider->gameObject().name, "far");
}

TEST_F(QueriesTest, OverlapsAndHeadRoom) {
  // Reduces results to names in the order returned, so the comparisons below also fix that order.
  auto names = [](const std::vector<engine::Collider*>& found) {
    std::vector<std::string> out;
    for (auto* c : found) out.push_back(c->gameObject().name);
    return out;
  };
  // Covers z from 3.4 to 4.6, just reaching both the trigger, which ends at 3.5, and the near box,
  // which starts at 4.5.
  EXPECT_EQ(names(physics().overlapSphere({0, 0, 4}, 0.6f)),
            (std::vector<std::string>{"zone", "near"}));
  EXPECT_EQ(names(physics().overlapSphere({0, 0, 4}, 0.6f, PhysicsWorld::allLayers, kIgnore)),
            std::vector<std::string>{"near"});
  // The box is given by half extents: 2.1 either side of 7.5 covers 5.4 to 9.6, which clips both
  // solid boxes by 0.1.
  EXPECT_EQ(names(physics().overlapBox({0, 0, 7.5f}, {0.5f, 0.5f, 2.1f})),
            (std::vector<std::string>{"near", "far"}));
  EXPECT_EQ(names(physics().overlapBox({0, 0, 7.5f}, {0.5f, 0.5f, 2.1f}, engine::Quaternion(),
                                       mask({"Walls"}))),
            std::vector<std::string>{"far"});
  // Covers 5.6 to 9.4, which misses each box by 0.1.
  EXPECT_TRUE(physics().overlapSphere({0, 0, 7.5f}, 1.9f).empty());  // between the boxes

  // A capsule standing beside the far box, then one reaching into it.
  EXPECT_FALSE(physics().checkCapsule({1.2f, -1, 10}, {1.2f, 1, 10}, 0.5f));
  // The upright capsule comes no closer than x = 0.7, while the box ends at 0.5. Leaning its top
  // end to 0.6 brings it into the box.
  EXPECT_TRUE(physics().checkCapsule({1.2f, -1, 10}, {0.6f, 1, 10}, 0.5f));
  EXPECT_TRUE(physics().overlapCapsule({1.2f, -1, 10}, {0.6f, 1, 10}, 0.5f).size() == 1);
}

TEST_F(QueriesTest, QueriesSeeWritesAndNewCollidersOfTheSameFrame) {
  // One step first, so the changes below are made to a scene that has already been simulated.
  w.step();
  world().find("near")->transform().setPosition({3, 0, 5});  // out of the ray's way
  auto hit = physics().raycast({0, 0, 0}, {0, 0, 1}, kInf, PhysicsWorld::allLayers, kIgnore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "far");

  // Its near face at 6.5 comes before the far box, so the next ray must find it without a step in
  // between.
  box("fresh", {0, 0, 7}, {1, 1, 1});
  hit = physics().raycast({0, 0, 0}, {0, 0, 1}, kInf, PhysicsWorld::allLayers, kIgnore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "fresh");

  // Disabling the collider has to take it out of queries at once, which leaves the far box as the
  // nearest again.
  world().find("fresh")->getComponent<engine::Collider>()->setEnabled(false);
  hit = physics().raycast({0, 0, 0}, {0, 0, 1}, kInf, PhysicsWorld::allLayers, kIgnore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "far");
}

// A compound body: each child keeps its own layer for queries and reports the shared body.
TEST_F(QueriesTest, ChildCollidersOfABodyKeepTheirOwnLayers) {
  auto& enemy = w.create("enemy");
  enemy.transform().setPosition({0, 0, -5});
  // The body sits on the parent, while both colliders belong to children that have no body of
  // their own.
  auto& rb = body(enemy, true);
  box("torso", {0, 0, 0}, {1, 1, 1}, &enemy);
  box("shield", {0, 0, 1}, {1, 1, 0.2f}, &enemy).setLayer(other);

  // Comes from behind, so the torso's back face at z = -5.5 is met first.
  const auto toTorso = physics().raycast({0, 0, -10}, {0, 0, 1}, kInf, mask({"Default"}));
  ASSERT_TRUE(toTorso);
  EXPECT_EQ(toTorso->collider->gameObject().name, "torso");
  // The hit names the child's collider but the parent's body, and the collider reports that same
  // body.
  EXPECT_EQ(toTorso->rigidbody.get(), &rb);
  EXPECT_EQ(toTorso->collider->attachedRigidbody(), &rb);
  const auto toShield = physics().raycast({0, 0, 0}, {0, 0, -1}, kInf, mask({"Other"}));
  ASSERT_TRUE(toShield);
  EXPECT_EQ(toShield->collider->gameObject().name, "shield");
  // The shield's centre is at z = -4 in the world and it is 0.2 thick, so its front face is 3.9
  // from the origin.
  EXPECT_NEAR(toShield->distance, 3.9f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
