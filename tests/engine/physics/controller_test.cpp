/*
 * Puts a walking capsule into small scenes and checks where its feet end up, which contact flags
 * it reports and which hits it hears. Most tests build obstacles, set a walking velocity on the
 * mover component and advance the simulated clock; the mover adds gravity and calls the
 * controller's move each frame. Many expected positions follow from radius 0.4 plus skin 0.02, so
 * a vertical face at x = 2 stops the feet at 1.58.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/transform.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::CharacterController;
using engine::CollisionFlags;
using engine::Quaternion;

class ControllerTest : public ::testing::Test, public PhysicsScene {
 protected:
  // The feet start 0.05 above the floor, so the capsule first has to drop onto it. Tests that need
  // it settled run a few steps before measuring.
  void SetUp() override {
    floor();
    player = &walker({0, 0.05f, 0});
    player->setLayer(layer("Player"));
    walk = player->getComponent<Walker>();
    cc = player->getComponent<CharacterController>();
  }
  Vector3 feet() const { return player->transform().position(); }

  engine::GameObject* player = nullptr;
  Walker* walk = nullptr;
  CharacterController* cc = nullptr;
};

TEST_F(ControllerTest, WalksOnTheFloorAndStaysGrounded) {
  walk->velocity = {2, 0, 0};
  w.stepSeconds(1.0);
  EXPECT_NEAR(feet().x, 2.0f, 0.06f);
  EXPECT_NEAR(feet().y, 0.02f, 0.01f);  // resting a skin width above the floor
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_EQ(cc->collisionFlags(), CollisionFlags::below);
  EXPECT_NEAR(cc->velocity().x, 2.0f, 1e-3f);
  // The mover keeps pushing down at 1 per second while grounded, so a y velocity near 0 shows that
  // this is the motion achieved, not the motion requested.
  EXPECT_NEAR(cc->velocity().y, 0.0f, 1e-3f);
}

TEST_F(ControllerTest, StopsAtAWallAndSlidesAlongIt) {
  // Spans x from 3 to 4, so the face the capsule meets is at x = 3.
  auto& wall = box("wall", {3.5f, 2, 0}, {1, 4, 40});
  wall.tag = "Wall";
  walk->velocity = {2, 0, 2};
  w.stepSeconds(3.0);
  EXPECT_NEAR(feet().x, 3.0f - 0.4f - 0.02f, 0.02f);
  EXPECT_NEAR(feet().z, 6.0f, 0.1f);  // the blocked part of the motion turned into sliding
  // The mover ORs the flags of every move into its record, so this proves a side contact at some
  // time; the next check proves it still holds at the end.
  EXPECT_TRUE(hasFlag(walk->seen, CollisionFlags::sides));
  EXPECT_TRUE(hasFlag(cc->collisionFlags(), CollisionFlags::sides));

  bool wallHit = false;
  for (const auto& h : walk->hits)
    if (h.compareTag("Wall")) {
      wallHit = true;
      EXPECT_EQ(h.collider.get(), wall.getComponent<engine::Collider>());
      EXPECT_NEAR(h.normal.x, -1.0f, 1e-3f);
      EXPECT_NEAR(h.point.x, 3.0f, 1e-2f);
    }
  // Without this the loop would pass even if no hit on the wall had been recorded.
  EXPECT_TRUE(wallHit);
}

struct StepCase {
  float height;
  bool climbs;
};

class StepTest : public ControllerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, ClimbsStepsUpToTheStepOffset) {
  const float h = GetParam().height;
  // The centre sits at half the height, so the top is at h and the near face at x = 2.
  box("step", {4, h * 0.5f, 0}, {4, h, 4});
  walk->velocity = {2, 0, 0};
  w.stepSeconds(2.0);
  if (GetParam().climbs) {
    EXPECT_NEAR(feet().y, h + 0.02f, 0.02f);
    // Unhindered walking would cover 4 units in 2 seconds, so 3.5 leaves slack for the climb.
    EXPECT_GT(feet().x, 3.5f);
  } else {
    EXPECT_NEAR(feet().y, 0.02f, 0.02f);
    EXPECT_NEAR(feet().x, 2.0f - 0.42f, 0.02f);
  }
  EXPECT_TRUE(cc->isGrounded());
}

// The scene never sets a step offset, so the controller's default applies; these cases need it to
// lie between 0.28 and 0.45.
INSTANTIATE_TEST_SUITE_P(Heights, StepTest,
                         ::testing::Values(StepCase{0.1f, true}, StepCase{0.28f, true},
                                           StepCase{0.45f, false}, StepCase{0.8f, false}));

struct SlopeCase {
  float degrees;
  bool climbs;
};

class SlopeTest : public ControllerTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, WalksUpSlopesWithinTheLimitOnly) {
  // A ramp whose top surface meets the floor at x = 1.5 and rises along +x.
  const float a = GetParam().degrees;
  const Quaternion tilt = Quaternion::angleAxis(a, {0, 0, 1});
  const Vector3 along = tilt * Vector3(1, 0, 0);
  const Vector3 normal = tilt * Vector3(0, 1, 0);
  // Stepping back half the thickness along the normal puts the top face through (1.5, 0, 0). The
  // centre is 2 up a ramp that reaches 3 each way, so its lower end lies 1 unit below the floor
  // line and leaves no lip to catch on.
  auto& ramp = box("ramp", Vector3(1.5f, 0, 0) - normal * 0.1f + along * 2.0f, {6, 0.2f, 4});
  ramp.transform().setRotation(tilt);
  walk->velocity = {2, 0, 0};
  w.stepSeconds(2.5);
  if (GetParam().climbs) {
    EXPECT_GT(feet().y, 0.5f);
    EXPECT_TRUE(cc->isGrounded());
  } else {
    EXPECT_LT(feet().y, 0.15f);
    // The round side of the capsule meets a steep face before the feet reach the foot of the ramp.
    EXPECT_LT(feet().x, 1.5f);
  }
}

// As with steps, the limit is the controller's default, which has to fall between 40 and 55
// degrees.
INSTANTIATE_TEST_SUITE_P(Angles, SlopeTest,
                         ::testing::Values(SlopeCase{20, true}, SlopeCase{40, true},
                                           SlopeCase{55, false}, SlopeCase{70, false}));

// On a face too steep to stand on the capsule is grounded (so a slide can be steered), slides
// down at the pace its mover asks for instead of falling, and gets no footing to climb from.
TEST_F(ControllerTest, ASlopeTooSteepIsGroundToSlideDownNeverFooting) {
  const Quaternion tilt = Quaternion::angleAxis(55, {0, 0, 1});
  const Vector3 along = tilt * Vector3(1, 0, 0);
  const Vector3 normal = tilt * Vector3(0, 1, 0);
  auto& ramp = box("ramp", Vector3(1.5f, 0, 0) - normal * 0.1f + along * 2.0f, {6, 0.2f, 4});
  ramp.transform().setRotation(tilt);
  // At x = 3 the face is about 2.14 high, which leaves the lower cap roughly 0.09 clear of it.
  player->transform().setPosition({3, 2.6f, 0});  // just above the face
  int onFace = 0;
  float fastest = 0;
  for (int i = 0; i < 300 && feet().y > 0.1f; ++i) {
    w.step();
    // Airborne frames are skipped so that the speed limit below judges only the time spent on the
    // face.
    if (!cc->isGrounded()) continue;
    ++onFace;
    EXPECT_TRUE(hasFlag(cc->collisionFlags(), CollisionFlags::below));
    fastest = std::max(fastest, cc->velocity().magnitude());
  }
  EXPECT_GT(onFace, 20) << "it rode the face down";
  EXPECT_LT(fastest, 2.0f) << "pushed down at 1 per second, it slides; it does not fall";
  EXPECT_LT(feet().y, 0.1f);

  walk->velocity = {2, 0, 0};  // and walking into it climbs nothing
  w.stepSeconds(2.0);
  EXPECT_LT(feet().y, 0.15f);
  EXPECT_LT(feet().x, 1.5f);
}

TEST_F(ControllerTest, JumpIntoACeilingReportsAbove) {
  box("ceiling", {0, 3, 0}, {4, 1, 4});  // underside at 2.5
  // Lets the capsule settle, so the upward move starts from the skin gap above the floor.
  w.step(3);
  const auto flags = cc->move({0, 1, 0});
  EXPECT_EQ(flags, CollisionFlags::above);
  // The underside at 2.5 minus the height of 2 leaves the feet at 0.5, less the skin.
  EXPECT_NEAR(feet().y, 0.5f - 0.02f, 0.02f);
  EXPECT_FALSE(cc->isGrounded());
}

TEST_F(ControllerTest, TransformWriteTeleportsIt) {
  w.step(3);
  player->transform().setPosition({10, 0.05f, 10});
  // No step runs between the position write and this ray, so the query itself has to see the new
  // place.
  const auto seen = physics().raycast({10, 1, 5}, {0, 0, 1});  // the capsule moved too
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->collider.get(), cc);
  w.step(3);
  EXPECT_NEAR(feet().x, 10.0f, 1e-4f);
  EXPECT_NEAR(feet().z, 10.0f, 1e-4f);
  EXPECT_TRUE(cc->isGrounded());
}

TEST_F(ControllerTest, DoorLeafSwitchedToTriggerLetsItThroughAndBackBlocks) {
  auto& door = w.create("door");
  door.transform().setPosition({3, 0, 0});
  body(door, true);
  auto& leaf = box("leaf", {0, 1.5f, 0}, {0.1f, 3, 3}, &door);
  auto* leafCollider = leaf.getComponent<engine::Collider>();

  walk->velocity = {2, 0, 0};
  w.stepSeconds(2.0);
  // The leaf is 0.1 thick around x = 3, so its near face is at 2.95.
  EXPECT_NEAR(feet().x, 3.0f - 0.05f - 0.42f, 0.02f);

  leafCollider->isTrigger = true;  // the door opens
  w.stepSeconds(1.0);
  EXPECT_GT(feet().x, 4.0f);

  leafCollider->isTrigger = false;  // and closes behind
  walk->velocity = {-2, 0, 0};
  w.stepSeconds(2.0);
  // Unblocked, the walk back would cover 4 units and end near x = 0.5; the far face at 3.05 stops
  // it first.
  EXPECT_NEAR(feet().x, 3.0f + 0.05f + 0.42f, 0.02f);
}

TEST_F(ControllerTest, CrouchingChangesTheCapsuleAtRunTime) {
  box("duct", {4, 2.5f, 0}, {4, 2, 4});  // underside at 1.5
  walk->velocity = {2, 0, 0};
  w.stepSeconds(1.5);
  EXPECT_NEAR(feet().x, 2.0f - 0.42f, 0.02f);

  cc->height = 1.2f;
  // Half the new height keeps the bottom of the capsule at the feet; the old centre would lift it
  // off them.
  cc->center = {0, 0.6f, 0};
  w.stepSeconds(1.0);
  EXPECT_GT(feet().x, 3.0f);
  // Head-room for standing up again, as the player code asks it (skipping its own layer).
  const Vector3 f = feet();
  const std::uint32_t solid = ~world().layers().mask({"Player"});
  // Sphere centres at 0.45 and 1.55 with radius 0.4 cover 0.05 to 1.95 above the feet: clear of
  // the floor, but into the duct at 1.5.
  EXPECT_TRUE(
      physics().checkCapsule(f + Vector3(0, 0.45f, 0), f + Vector3(0, 1.55f, 0), 0.4f, solid));
  EXPECT_FALSE(
      physics().checkCapsule(f + Vector3(0, 0.45f, 0), f + Vector3(0, 0.75f, 0), 0.4f, solid));
}

TEST_F(ControllerTest, TriggersAndNonCollidingLayersDoNotBlockIt) {
  auto& zone = box("zone", {1.5f, 1, 0}, {1, 2, 4});
  zone.getComponent<engine::Collider>()->isTrigger = true;
  const int glass = layer("Glass");
  box("glass", {3.5f, 1, 0}, {0.2f, 2, 4}).setLayer(glass);
  // Only this pair of layers is switched off, which is why the player needs a layer of its own.
  world().layers().setCollides(glass, player->layer(), false);
  walk->velocity = {2, 0, 0};
  w.stepSeconds(3.0);
  EXPECT_GT(feet().x, 5.5f);
}

TEST_F(ControllerTest, IsPushedByNothingButStopsBodies) {
  w.step(3);
  const Vector3 before = feet();
  auto& crate = box("crate", {-3, 1, 0}, {0.5f, 0.5f, 0.5f});
  auto& rb = body(crate);
  rb.mass = 50;
  // Without gravity the crate flies level at height 1 and meets the middle of the capsule.
  rb.useGravity = false;
  rb.setVelocity({6, 0, 0});
  w.stepSeconds(1.0);
  // Exact equality is intended: the impact must not shift the controller at all.
  EXPECT_EQ(feet(), before);
  EXPECT_LT(crate.transform().position().x, -0.4f);
}

}  // namespace
}  // namespace physics_test
