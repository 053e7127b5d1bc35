/*
 * Checks spring, character and hinge joints by letting bodies move under them and comparing
 * positions over time. Gravity is turned off where the joint alone should cause the motion, and
 * left on for the bone chain. Several tests track the worst value over all steps, because a joint
 * that separates briefly and recovers would look fine at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/spring_joint.h"
#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::Rigidbody;
using engine::SpringJoint;

class JointsTest : public ::testing::Test, public PhysicsScene {
 protected:
  Rigidbody& floating(const std::string& name, const Vector3& at) {
    auto& go = box(name, at, {0.3f, 0.3f, 0.3f});
    auto& rb = body(go);
    rb.useGravity = false;
    return rb;
  }
};

TEST_F(JointsTest, SpringPullsTowardAWorldAnchorAndIsInertOnceCleared) {
  auto& rb = floating("prize", {3, 5, 0});
  auto& spring = rb.gameObject().addComponent<SpringJoint>();
  // Turned off so that the anchor written next is kept. With no connected body, that anchor is a
  // point in the world.
  spring.autoConfigureConnectedAnchor = false;
  spring.connectedAnchor = {0, 5, 0};
  spring.spring = 20;
  spring.damper = 2;
  w.stepSeconds(0.5);
  const float pulled = rb.position().x;
  EXPECT_LT(pulled, 2.5f);
  // Body and anchor share the same height, so the pull must act along x only.
  EXPECT_NEAR(rb.position().y, 5.0f, 1e-3f);

  spring.clear();
  // Removes the speed gained from the spring; otherwise the body would coast on and the position
  // check could not show that the pull is gone.
  rb.setVelocity(Vector3::zero());
  w.stepSeconds(1.0);
  EXPECT_TRUE(spring.isInert());
  EXPECT_NEAR(rb.position().x, pulled, 1e-4f);
}

// The claw: a joint with no connection holds nothing, connects to a prize at run time and lets
// it go when the connection is cleared, by call or by field write.
TEST_F(JointsTest, ConnectingAtRunTimePullsBothAndClearingReleases) {
  for (const bool byField : {false, true}) {
    SCOPED_TRACE(byField);
    // Each pass gets its own scene, since the first one moves both bodies. Everything below must
    // go through s, not the fixture's own world.
    PhysicsScene s;
    auto& clawGo = s.box("claw", {0, 0, 0}, {0.3f, 0.3f, 0.3f});
    auto& claw = s.body(clawGo);
    claw.useGravity = false;
    auto& prizeGo = s.box("prize", {4, 0, 0}, {0.3f, 0.3f, 0.3f});
    auto& prize = s.body(prizeGo);
    prize.useGravity = false;
    auto& spring = clawGo.addComponent<SpringJoint>();
    spring.spring = 30;
    s.w.stepSeconds(0.5);
    EXPECT_NEAR(prize.position().x, 4.0f, 1e-4f);  // anchored where it started: relaxed
    EXPECT_NEAR(claw.position().x, 0.0f, 1e-4f);

    spring.autoConfigureConnectedAnchor = false;
    spring.connect(&prize);
    // The anchor now refers to the connected body's own space, so zero draws the claw to the
    // centre of the prize.
    spring.connectedAnchor = Vector3::zero();
    s.w.stepSeconds(0.5);
    // Both ends have to move, as the spring acts on the two bodies and not just on the one that
    // owns it.
    EXPECT_GT(claw.position().x, 0.3f);
    EXPECT_LT(prize.position().x, 3.7f);

    if (byField) {
      spring.connectedBody = nullptr;
    } else {
      spring.clear();
    }
    // Runs a step with the connection cleared before the velocities are zeroed and the resting
    // positions recorded.
    s.w.step();
    claw.setVelocity(Vector3::zero());
    prize.setVelocity(Vector3::zero());
    const Vector3 clawAt = claw.position(), prizeAt = prize.position();
    s.w.stepSeconds(0.5);
    EXPECT_TRUE(spring.isInert());
    EXPECT_EQ(claw.position(), clawAt);
    EXPECT_EQ(prize.position(), prizeAt);
  }
}

// Three capsule bones, each a child of the previous, joined end to end along x.
TEST_F(JointsTest, BoneChainFallsAsARagdollOnceDynamic) {
  floor();
  std::vector<engine::GameObject*> bones;
  engine::GameObject* parent = nullptr;
  for (int i = 0; i < 3; ++i) {
    auto& bone = w.create("bone" + std::to_string(i), parent);
    // The offset equals the capsule length, so the end of each bone at +0.3 meets the start of the
    // next at -0.3.
    bone.transform().setLocalPosition(i == 0 ? Vector3(0, 2, 0) : Vector3(0.6f, 0, 0));
    auto& shape = bone.addComponent<engine::CapsuleCollider>();
    shape.radius = 0.1f;
    shape.height = 0.6f;
    shape.direction = 0;
    // Kinematic at first, so the chain hangs in the air until the test releases it.
    body(bone, true);
    // The first bone has no parent and gets no joint, which leaves the root of the chain free to
    // fall.
    if (parent) {
      auto& joint = bone.addComponent<engine::CharacterJoint>();
      joint.anchor = {-0.3f, 0, 0};
      joint.connectedBody = parent->getComponent<Rigidbody>();
    }
    bones.push_back(&bone);
    parent = &bone;
  }
  // Valid for i from 1, as it reads bone i - 1. An intact joint gives 0.
  auto gap = [&](int i) {  // distance between the two sides of joint i
    const Vector3 a = bones[i]->transform().transformPoint({-0.3f, 0, 0});
    const Vector3 b = bones[i - 1]->transform().transformPoint({0.3f, 0, 0});
    return (a - b).magnitude();
  };

  w.stepSeconds(0.5);
  EXPECT_NEAR(bones[2]->transform().position().y, 2.0f, 1e-5f);  // animated: held in place

  for (auto* b : bones) b->getComponent<Rigidbody>()->isKinematic = false;
  float worstGap = 0;
  for (int i = 0; i < 150; ++i) {
    w.step();
    // Sampled at every step, so a joint that stretches on impact and closes again is still caught.
    worstGap = std::max({worstGap, gap(1), gap(2)});
  }
  for (auto* b : bones) EXPECT_LT(b->transform().position().y, 0.3f) << b->name;
  EXPECT_LT(worstGap, 0.05f);
}

TEST_F(JointsTest, HingeTurnsAboutItsAxisWithinLimits) {
  auto& leaf = box("leaf", {0.5f, 1, 0}, {1, 2, 0.1f});
  auto& rb = body(leaf);
  rb.useGravity = false;
  auto& hinge = leaf.addComponent<engine::HingeJoint>();
  // The box is 1 wide and centred at x = 0.5, so this anchor puts the pivot at (0, 1, 0) in the
  // world.
  hinge.anchor = {-0.5f, 0, 0};
  hinge.axis = {0, 1, 0};
  hinge.useLimits = true;
  hinge.minAngle = -90;
  hinge.maxAngle = 90;
  // Applied at the free edge, 1 unit from the pivot, so that the push turns the leaf.
  rb.addForceAtPosition({0, 0, 4}, {1, 1, 0}, engine::ForceMode::impulse);  // a firm push
  float widest = 0, drift = 0;
  for (int i = 0; i < 100; ++i) {
    w.step();
    const Vector3 pivot = leaf.transform().transformPoint({-0.5f, 0, 0});
    drift = std::max(drift, (pivot - Vector3(0, 1, 0)).magnitude());
    // Measured against the identity rotation, which is how the leaf starts.
    widest = std::max(widest, engine::Quaternion::angle(leaf.transform().rotation(), {}));
  }
  EXPECT_LT(drift, 0.04f);  // at worst as it slams into its stop
  EXPECT_GT(widest, 60.0f);
  // Allows a few degrees past the 90 degree limit.
  EXPECT_LT(widest, 95.0f);
  EXPECT_NEAR(leaf.transform().up().y, 1.0f, 1e-2f);  // only about the hinge axis
}

}  // namespace
}  // namespace physics_test
