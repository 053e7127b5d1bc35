/*
 * Runs rigid bodies through a headless physics world and checks motion, contact events, forces,
 * layers and the reading of physics settings. The scenes are built from helpers of the shared
 * fixture, advanced in steps of 0.02 s and compared with values worked out by hand. Many checks
 * rest on when a change takes effect: transform writes count for the next query, while edited
 * fields apply at the next step. The settings tests go through the section name, with their own
 * worlds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "engine/data/json_fields.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Quaternion;
using engine::Rigidbody;
using engine::RigidbodyConstraints;

// PhysicsScene is a plain base rather than part of the test class, so a test can also create
// separate scenes of its own.
class BodiesTest : public ::testing::Test, public PhysicsScene {};

// The collider sits on a child of the body, so both objects must hear the contact.
TEST_F(BodiesTest, DroppedBodyRestsAndEntersTheFloorOnce) {
  auto& floorObject = floor();
  auto& floorLog = floorObject.addComponent<EventLog>();
  auto& crate = w.create("crate");
  crate.transform().setPosition({0, 2, 0});
  crate.transform().setRotation(Quaternion::euler(25, 10, 35));  // lands on a corner, tumbles
  auto& rb = body(crate);
  auto& crateLog = crate.addComponent<EventLog>();
  auto& shell = box("shell", {0, 0, 0}, {0.5f, 0.5f, 0.5f}, &crate);
  auto& shellLog = shell.addComponent<EventLog>();

  w.stepSeconds(4.0);

  // Half of the 0.5 m edge: the box has to end flat on a face, not on an edge or corner.
  EXPECT_NEAR(crate.transform().position().y, 0.25f, 0.03f);
  EXPECT_LT(rb.velocity().magnitude(), 0.05f);
  // Tumbling makes and breaks single contact points, but the pair of objects may report one enter
  // and no exit. The floor is told the name of the object with the collider, "shell", not that of
  // the body.
  EXPECT_EQ(crateLog.changes(), std::vector<std::string>{"collisionEnter:floor"});
  EXPECT_EQ(shellLog.changes(), std::vector<std::string>{"collisionEnter:floor"});
  EXPECT_EQ(floorLog.changes(), std::vector<std::string>{"collisionEnter:shell"});
  EXPECT_GT(crateLog.count("collisionStay"), 10);

  const engine::Collision& first = crateLog.collisions.front();
  EXPECT_EQ(first.tag, "Floor");
  EXPECT_EQ(first.collider.get(), floorObject.getComponent<engine::Collider>());
  EXPECT_EQ(first.thisCollider.get(), shell.getComponent<engine::Collider>());
  ASSERT_FALSE(first.contacts.empty());
  EXPECT_GT(first.contacts[0].normal.y, 0.9f);  // from the floor toward the crate
  // The lowest corner starts at least 1.5 m above the floor, which gives an impact of about 5.4
  // m/s, well past the limit of 4.
  EXPECT_LT(first.relativeVelocity.y, -4.0f);   // the impact speed, not the resting one
}

TEST_F(BodiesTest, KinematicChildFollowsItsAnimatedParentEachStep) {
  floor();
  auto& arm = w.create("arm");
  arm.transform().setPosition({-2, 0.5f, 0});
  auto& paddle = box("paddle", {0.5f, 0, 0}, {0.2f, 1, 2}, &arm);
  // The paddle is kinematic and its local position is never written; it moves because its parent
  // does.
  auto& paddleBody = body(paddle, true);
  auto& crate = box("crate", {1, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
  body(crate);

  float speed = 0.0f;
  for (int i = 0; i < 150; ++i) {
    arm.transform().setPosition(arm.transform().position() + Vector3(0.02f, 0, 0));  // 1 m/s
    w.step();
    // Sampled before the paddle meets the crate. Its front face starts at x = -1.4 and the crate's
    // near face is at 0.75, 2.15 m or about 107 steps away.
    if (i == 50) speed = paddleBody.velocity().x;
  }
  EXPECT_NEAR(speed, 1.0f, 0.01f);  // Bullet saw the pose change of every step
  EXPECT_GT(crate.transform().position().x, paddle.transform().position().x);
  // After 150 steps the arm has moved 3 m, so the paddle's front face is at 1.6 and the crate's
  // centre should be near 1.85.
  EXPECT_GT(crate.transform().position().x, 1.5f);  // pushed along
}

TEST_F(BodiesTest, TransformWriteTeleportsADynamicBodyForTheNextQueryAndStep) {
  auto& ball = box("ball", {0, 10, 0}, {1, 1, 1});
  auto& rb = body(ball);
  // Gives the ball a falling speed of about 2 m/s, so the later check can tell whether the
  // teleport keeps the velocity.
  w.step(10);
  const Vector3 falling = rb.velocity();
  ball.transform().setPosition({5, 3, 0});

  // Queried before any step, so the write has to reach the physics world by itself. The ray starts
  // at z = -5 and meets the near face at z = -0.5, hence 4.5.
  const auto hit = physics().raycast({5, 3, -5}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->rigidbody.get(), &rb);
  EXPECT_NEAR(hit->distance, 4.5f, 1e-4f);

  w.step();
  EXPECT_NEAR(ball.transform().position().x, 5.0f, 1e-4f);
  // Gravity is added to the velocity before the position moves: about -1.96 - 0.196 = -2.16 m/s,
  // times 0.02 s, puts the ball at roughly 2.957.
  EXPECT_NEAR(ball.transform().position().y, 3.0f + (falling.y - 9.81f * 0.02f) * 0.02f, 1e-3f);
}

// A key picked up by the drone's magnet: a bodiless collider joins the body it is parented
// under, and is static again once that body goes.
TEST_F(BodiesTest, CollidersBelongToTheNearestBodyAboveThem) {
  auto& drone = w.create("drone");
  drone.transform().setPosition({0, 3, 0});
  auto& droneBody = body(drone, true);
  auto& key = box("key", {0, 0, 5}, {0.2f, 0.2f, 0.2f});
  // Casts straight down from a point above the key and is reused after the key has moved.
  auto hitKey = [&](const Vector3& from) { return physics().raycast(from, {0, -1, 0}); };
  ASSERT_TRUE(hitKey({0, 1, 5}));
  EXPECT_FALSE(hitKey({0, 1, 5})->rigidbody);

  key.transform().setParent(&drone.transform(), false);
  // Puts the key at y = 2.5, below the drone. The drone has no collider of its own, so the ray
  // from y = 5 meets the key first.
  key.transform().setLocalPosition({0, -0.5f, 0});
  w.step();
  auto hit = hitKey({0, 5, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "key");
  EXPECT_EQ(hit->rigidbody.get(), &droneBody);

  // Destroys the body component alone; the drone object stays as the key's parent. The key has to
  // remain hittable without a body.
  world().destroy(droneBody);
  w.step(2);
  hit = hitKey({0, 5, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "key");
  EXPECT_FALSE(hit->rigidbody);
  EXPECT_EQ(key.getComponent<engine::Collider>()->attachedRigidbody(), nullptr);
}

TEST_F(BodiesTest, VelocitySetRightAfterAddingHolds) {
  auto& go = box("thrown", {0, 0, 0}, {1, 1, 1});
  auto& rb = go.addComponent<Rigidbody>();
  rb.useGravity = false;
  rb.setVelocity({3, 0, 0});
  // Read back before any step, so the velocity has to be kept from the moment it is set. 50 steps
  // make one second, hence 3 m below.
  EXPECT_EQ(rb.velocity(), Vector3(3, 0, 0));
  w.step(50);
  EXPECT_NEAR(go.transform().position().x, 3.0f, 1e-3f);
}

struct ForceCase {
  ForceMode mode;
  float expectedSpeed;  // after one 0.02 s step, mass 2, push of 10 along x
};

class ForceModeTest : public BodiesTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityByMode) {
  auto& go = box("b", {0, 0, 0}, {1, 1, 1});
  auto& rb = body(go);
  rb.mass = 2.0f;
  rb.useGravity = false;
  rb.addForce({10, 0, 0}, GetParam().mode);
  w.step();
  EXPECT_NEAR(rb.velocity().x, GetParam().expectedSpeed, 1e-4f);
  // The force must not be applied again. If it were kept, the first case would read 0.2 here
  // instead of 0.1.
  w.step();
  EXPECT_NEAR(rb.velocity().x, GetParam().expectedSpeed, 1e-4f);  // forces last one step
}

// With mass 2 and a push of 10, force gives 10 / 2 * 0.02 = 0.1 and acceleration skips the mass,
// 10 * 0.02 = 0.2. Impulse skips the time, 10 / 2 = 5, and velocityChange skips both.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::force, 0.1f},
                                           ForceCase{ForceMode::acceleration, 0.2f},
                                           ForceCase{ForceMode::impulse, 5.0f},
                                           ForceCase{ForceMode::velocityChange, 10.0f}));

TEST_F(BodiesTest, FrozenAxesAndDisabledGravityHold) {
  auto& go = box("b", {0, 5, 0}, {1, 1, 1});
  auto& rb = body(go);
  rb.constraints = RigidbodyConstraints::freezePositionX | RigidbodyConstraints::freezeRotation;
  rb.useGravity = false;
  // x is frozen and z is not, so the same speed on both axes shows that the constraint acts on one
  // axis alone. In 0.5 s the box should cover 1.5 m along z.
  rb.setVelocity({3, 0, 3});
  rb.addTorque({0, 50, 0}, ForceMode::impulse);
  w.step(25);
  EXPECT_NEAR(go.transform().position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(go.transform().position().y, 5.0f, 1e-4f);
  EXPECT_GT(go.transform().position().z, 1.0f);
  EXPECT_TRUE(
      Quaternion::approximatelyEqual(go.transform().rotation(), Quaternion::identity(), 0.1f));

  rb.useGravity = true;  // field edits apply at the next step
  w.step(25);
  // Another 0.5 s of falling takes it about 1.25 m down, from 5 to roughly 3.75.
  EXPECT_LT(go.transform().position().y, 4.0f);
}

TEST_F(BodiesTest, ContinuousDetectionStopsFastBodiesThatDiscreteLetsThrough) {
  for (const auto mode :
       {engine::CollisionDetection::discrete, engine::CollisionDetection::continuous}) {
    // A scene for each mode, so the second shot does not meet anything left from the first.
    PhysicsScene s;
    s.box("wall", {5, 0, 0}, {0.1f, 4, 4});
    auto& shot = s.w.create("shot");
    shot.addComponent<engine::SphereCollider>().radius = 0.05f;
    auto& rb = s.body(shot);
    rb.useGravity = false;
    rb.collisionDetection = mode;
    // The shot's centre goes from 3 to 6 in one step, while it touches the 0.1 m wall only between
    // 4.9 and 5.1. Checks made just at the end of a step therefore miss the wall.
    rb.setVelocity({150, 0, 0});  // 3 m per step
    s.w.step(5);
    const bool through = shot.transform().position().x > 5.0f;
    EXPECT_EQ(through, mode == engine::CollisionDetection::discrete);
  }
}

TEST_F(BodiesTest, CollisionMatrixLetsLayersPassThrough) {
  const int ghost = layer("Ghost");
  const int mist = layer("Mist");
  // Layer 0 is the one the crate and the walker are on, as neither gets another. Switching the
  // pair off lets the crate fall through the ghost floor.
  world().layers().setCollides(ghost, 0, false);
  world().layers().setCollides(mist, 0, false);
  auto& ghostFloor = box("ghostFloor", {0, -0.5f, 0}, {10, 1, 10});
  ghostFloor.setLayer(ghost);
  auto& crate = box("crate", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
  body(crate);
  // A compound body whose lower part sits on a layer that passes through the floor.
  floor().transform().setPosition({30, -0.5f, 0});
  auto& walker = box("walker", {30, 2, 0}, {0.5f, 0.5f, 0.5f});
  body(walker);
  // When the walker rests at y = 0.25 the tail is at -0.75, below the floor's top. If the tail
  // collided, it would hold the walker up or tip it over, so layers have to be judged per collider
  // and not per body.
  box("tail", {0.8f, -1, 0}, {0.1f, 0.1f, 0.1f}, &walker).setLayer(mist);

  w.stepSeconds(1.5);
  EXPECT_LT(crate.transform().position().y, -1.0f);
  EXPECT_NEAR(walker.transform().position().y, 0.25f, 0.05f);
}

TEST_F(BodiesTest, BadShapeAndMassValuesWarnAndFallBack) {
  auto& go = w.create("broken");
  // One negative and one NaN extent, to cover both kinds of unusable size.
  go.addComponent<engine::BoxCollider>().size = {-1, NAN, 1};
  auto& rb = body(go);
  rb.mass = -3;
  w.step(5);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::warning, "BoxCollider on 'broken'"));
  EXPECT_TRUE(w.log().contains(engine::LogLevel::warning, "Rigidbody on 'broken'"));
  // The bad mass is replaced in the field itself, and the body still falls as a dynamic one.
  EXPECT_EQ(rb.mass, 1.0f);
  EXPECT_LT(go.transform().position().y, 0.0f);
}

TEST(PhysicsSettings, SectionSetsGravityStepAndQueryDefault) {
  casa::test::HeadlessWorld w;
  std::string error;
  // The values differ from what a fresh world has, such as a step of 0.01 against 0.02, so a
  // section that was accepted but not applied would fail.
  ASSERT_TRUE(engine::applySettingsSection(w.world(), "physics",
                                           R"({"gravity": [0, -2, 0], "fixedTimestep": 0.01,
                                               "queriesHitTriggers": false})",
                                           error))
      << error;
  auto& physics = engine::PhysicsWorld::of(w.world());
  EXPECT_EQ(physics.gravity(), Vector3(0, -2, 0));
  EXPECT_DOUBLE_EQ(w.world().time().fixedDeltaTime, 0.01);
  EXPECT_FALSE(physics.queriesHitTriggers());
}

TEST(PhysicsSettings, MalformedSectionsFailWithTheirReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"[1, 2]", "should be an object"},
      {"{", "malformed JSON"},
      {R"({"colour": 3})", "unknown field 'colour'"},
      {R"({"gravity": [0, "a", 0]})", "'gravity'"},
      {R"({"gravity": [0, 1]})", "'gravity'"},
      {R"({"fixedTimestep": 0})", "'fixedTimestep'"},
      {R"({"fixedTimestep": "fast"})", "'fixedTimestep'"},
      {R"({"queriesHitTriggers": 1})", "'queriesHitTriggers'"},
      {R"({"solverIterations": 0})", "'solverIterations'"},
  };
  for (const auto& [text, reason] : cases) {
    // A fresh world for each text, so the step size checked at the end cannot come from an earlier
    // case. It has to stay 0.02 even when the section tried to set it to 0.
    casa::test::HeadlessWorld w;
    std::string error;
    EXPECT_FALSE(engine::applySettingsSection(w.world(), "physics", text, error)) << text;
    EXPECT_NE(error.find(reason), std::string::npos) << text << " -> " << error;
    EXPECT_DOUBLE_EQ(w.world().time().fixedDeltaTime, 0.02);
  }
}

}  // namespace
}  // namespace physics_test
