/*
 * Drives a NavMeshAgent through a headless world over a 12 x 6 m floor with a separate island, and
 * checks what a game would see: position, velocity, path state and log. The fixture builds the
 * mesh before each test, spawn() puts an agent on an object already in place, and stepping the
 * world moves it. Destinations take effect at once, so path state can be read before the next
 * step, whereas movement needs stepping. Chaser repeats setDestination each frame to show that
 * this does not restart the journey.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "tests/engine/navigation/nav_test_geometry.h"
#include "tests/support/headless_world.h"

namespace {

using engine::NavMesh;
using engine::NavMeshAgent;
using engine::NavMeshPathStatus;
using engine::Vector3;

// Sets its agent's destination every frame, as the enemy does, and keeps what it saw.
class Chaser : public engine::Behaviour {
  CASA_TYPE(Chaser, engine::Behaviour)
 public:
  Vector3 target;
  std::vector<float> remaining;
  bool everPending = false;
  bool everRefused = false;
  // Reads the agent straight after setting the destination, so a refusal, a pending path or a jump
  // in distance in any single frame is kept. The agent is used without a null check, so a Chaser
  // belongs on an object that has one.
  void update() override {
    auto* agent = getComponent<NavMeshAgent>();
    everRefused |= !agent->setDestination(target);
    everPending |= agent->pathPending();
    remaining.push_back(agent->remainingDistance());
  }
};
CASA_REFLECT(Chaser, "test.Chaser") {}

class NavMeshAgentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::NavGeometry g;
    casa::test::addFloor(g, -6, -3, 6, 3);
    // The gap from x = 6 to x = 8 has no floor, so no path can cross it.
    casa::test::addFloor(g, 8, -1, 10, 1);  // an island
    ASSERT_TRUE(NavMesh::build(w.world(), g, casa::test::navSettings()));
  }
  // The position is set before the agent is added, so the agent starts from there and not from the
  // object's default place.
  NavMeshAgent& spawn(Vector3 at) {
    auto& go = w.create("agent");
    go.transform().setPosition(at);
    auto& agent = go.addComponent<NavMeshAgent>();
    agent.speed = 2.0f;
    agent.acceleration = 8.0f;
    return agent;
  }
  casa::test::HeadlessWorld w{1.0 / 50.0};
};

TEST_F(NavMeshAgentTest, ReachesADestinationSetEveryFrameAtItsSpeed) {
  auto& agent = spawn({-4, 0, 0});
  agent.stoppingDistance = 0.5f;
  auto& chaser = agent.gameObject().addComponent<Chaser>();
  chaser.target = {4, 0, 0};
  w.stepSeconds(1.0);
  EXPECT_NEAR(agent.velocity().magnitude(), 2.0f, 0.05f);
  EXPECT_GT(agent.transform().forward().x, 0.99f);  // turned to face the way it goes
  // 7.5 m at 2 m/s, plus a little for speeding up and braking.
  double arrivedAt = -1;
  for (int frame = 0; frame < 300 && arrivedAt < 0; ++frame) {
    w.step();
    if (agent.remainingDistance() <= agent.stoppingDistance && !agent.pathPending())
      arrivedAt = w.gameTime();
  }
  // 7.5 m at 2 m/s is 3.75 s. Reaching 2 m/s at 8 m/s² takes 0.25 s and costs about 0.125 s more;
  // the upper bound leaves room for braking too.
  EXPECT_GT(arrivedAt, 3.7);
  EXPECT_LT(arrivedAt, 4.4);
  w.stepSeconds(0.5);
  EXPECT_NEAR(Vector3::distance(agent.transform().position(), {4, 0, 0}), 0.5f, 0.1f);
  EXPECT_LT(agent.velocity().magnitude(), 0.01f);
  // Arriving within the stopping distance does not drop the path.
  EXPECT_TRUE(agent.hasPath());
  EXPECT_FALSE(chaser.everPending);
  EXPECT_FALSE(chaser.everRefused);
  // The distance may only shrink, bar rounding. A path restarted by the repeated setDestination
  // would show up as a rise.
  for (std::size_t i = 1; i < chaser.remaining.size(); ++i)
    ASSERT_LE(chaser.remaining[i], chaser.remaining[i - 1] + 1e-4f) << "frame " << i;
}

TEST_F(NavMeshAgentTest, StoppedFlagHaltsAtOnceAndReleasingResumes) {
  auto& agent = spawn({-4, 0, 0});
  ASSERT_TRUE(agent.setDestination({4, 0, 0}));
  w.stepSeconds(1.0);
  agent.setStopped(true);
  // Checked with no step in between: stopping skips the braking phase.
  EXPECT_EQ(agent.velocity(), Vector3::zero());
  const Vector3 heldAt = agent.transform().position();
  // The game turns a standing enemy itself: the agent must leave that alone.
  agent.transform().setRotation(engine::Quaternion::euler(0, 200, 0));
  w.stepSeconds(1.0);
  EXPECT_EQ(agent.transform().position(), heldAt);
  EXPECT_TRUE(engine::Quaternion::approximatelyEqual(agent.transform().rotation(),
                                                     engine::Quaternion::euler(0, 200, 0), 0.1f));
  // The path outlives the stop, which is why releasing the flag is enough to resume without a new
  // setDestination.
  EXPECT_TRUE(agent.hasPath());
  agent.setStopped(false);
  w.stepSeconds(5.0);
  EXPECT_LT(Vector3::distance(agent.transform().position(), {4, 0, 0}), 0.07f);
  EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.0f);
}

// With updatePosition off the agent still plans but leaves the transform where it was.
TEST_F(NavMeshAgentTest, UpdatePositionOffKeepsItWhereItIs) {
  auto& agent = spawn({-4, 0, 0});
  agent.updatePosition = false;
  ASSERT_TRUE(agent.setDestination({4, 0, 0}));
  w.stepSeconds(1.0);
  EXPECT_NEAR(agent.transform().position().x, -4.0f, 1e-4f);
  EXPECT_TRUE(agent.hasPath());
}

struct ReseatCase {
  const char* name;
  Vector3 movedTo;
  bool onMesh;
  Vector3 seatedAt;
};

TEST_F(NavMeshAgentTest, ReEnablingSeatsItWhereItsObjectWasMoved) {
  // Seating reaches a limited distance: 0.8 m down or sideways is found, 5 m up is not, and then
  // the object stays where it was put. The floor edge at 6 less the 0.3 agent radius gives 5.7.
  const ReseatCase cases[] = {
      {"onto the floor from above", {2, 0.8f, 2}, true, {2, 0, 2}},
      {"just past the edge", {6.5f, 0, 0}, true, {5.7f, 0, 0}},
      {"far from any floor", {2, 5, 2}, false, {2, 5, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& agent = spawn({-4, 0, 0});
    ASSERT_TRUE(agent.setDestination({4, 0, 0}));
    w.stepSeconds(0.5);
    agent.setStopped(true);
    agent.setEnabled(false);
    // Moved while disabled, so enabling has to look up the mesh afresh instead of returning to the
    // old spot.
    agent.transform().setPosition(c.movedTo);
    agent.setEnabled(true);
    EXPECT_EQ(agent.isOnNavMesh(), c.onMesh);
    EXPECT_LT(Vector3::distance(agent.transform().position(), c.seatedAt), 0.12f);
    // Re-enabling starts clean: path, stopped flag and velocity from before are gone, on the mesh
    // or off it.
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(agent.isStopped());
    EXPECT_EQ(agent.velocity(), Vector3::zero());
    EXPECT_FLOAT_EQ(agent.remainingDistance(), 0.0f);
    EXPECT_EQ(agent.setDestination({0, 0, 0}), c.onMesh);
    w.world().destroy(agent.gameObject());
    w.step();
  }
  // Covers the off-mesh case too: failing to find a seat and refusing a destination must both stay
  // quiet in the log.
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(NavMeshAgentTest, WarpTeleportsOntoTheMeshAndDropsThePath) {
  auto& agent = spawn({-4, 0, 0});
  ASSERT_TRUE(agent.setDestination({4, 0, 0}));
  w.stepSeconds(0.5);
  // A warp that finds no mesh changes nothing, so the old path must survive it; only the
  // successful warp below drops it.
  EXPECT_FALSE(agent.warp({0, 20, 0}));
  EXPECT_TRUE(agent.hasPath());
  ASSERT_TRUE(agent.warp({1, 0.5f, 2}));
  EXPECT_LT(Vector3::distance(agent.transform().position(), {1, 0, 2}), 0.06f);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.velocity(), Vector3::zero());
  // Time passes to show that the dropped path no longer pulls the agent along.
  w.stepSeconds(0.5);
  EXPECT_LT(Vector3::distance(agent.transform().position(), {1, 0, 2}), 0.06f);
}

TEST_F(NavMeshAgentTest, DestinationOnAnIslandGivesAPartialPathItFollowsToTheEdge) {
  auto& agent = spawn({-4, 0, 0});
  ASSERT_TRUE(agent.setDestination({9, 0, 0}));
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::partial);
  engine::NavMeshPath path;
  // calculatePath only answers a question. The later query to x = 3 must not replace the agent's
  // own path, which still leads it to the edge at 5.7.
  ASSERT_TRUE(agent.calculatePath({9, 0, 0}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::partial);
  ASSERT_TRUE(agent.calculatePath({3, 0, 2}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::complete);
  w.stepSeconds(8.0);
  EXPECT_NEAR(agent.transform().position().x, 5.7f, 0.12f);
}

}  // namespace
