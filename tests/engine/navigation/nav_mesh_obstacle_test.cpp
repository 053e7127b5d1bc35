/*
 * Checks that a carving NavMeshObstacle cuts holes in the mesh, and that they follow the
 * component's state, shape, turn and position. Obstacles stand in a narrow corridor, so a hole
 * right across it splits the mesh, and statusTo() shows this as a partial path from the near end.
 * A change to an obstacle is picked up by stepping the world, so the tests step between a change
 * and the query that reads it. The last test follows an agent whose path is cut and reopened.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation_service.h"
#include "tests/engine/navigation/nav_test_geometry.h"
#include "tests/support/headless_world.h"

namespace {

using engine::NavMesh;
using engine::NavMeshObstacle;
using engine::NavMeshObstacleShape;
using engine::NavMeshPathStatus;
using engine::Vector3;

// A corridor 2 m wide along z; with the 0.3 agent radius it is walkable for |x| < 0.7.
class NavMeshObstacleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::NavGeometry g;
    casa::test::addFloor(g, -1, -10, 1, 10);
    ASSERT_TRUE(NavMesh::build(w.world(), g, casa::test::navSettings()));
  }
  // The default box is 3 m wide, reaching |x| = 1.5 and so past both sides of the corridor. At y =
  // 1 with height 2 it stands on the floor.
  NavMeshObstacle& place(Vector3 at, float yaw = 0.0f) {
    auto& go = w.create("obstacle");
    go.transform().setPosition(at);
    go.transform().setEulerAngles({0, yaw, 0});
    auto& o = go.addComponent<NavMeshObstacle>();
    o.shape = NavMeshObstacleShape::box;
    o.size = {3, 2, 0.5f};
    o.carving = true;
    return o;
  }
  // Starts at z = -8, so a goal is reachable only if no hole spans the corridor between there and
  // it. Only the status is read, which tells partial from complete.
  NavMeshPathStatus statusTo(Vector3 to) {
    engine::NavMeshPath path;
    NavMesh::calculatePath(w.world(), {0, 0, -8}, to, path);
    return path.status;
  }
  // Serves only for comparing: an unchanged number means the mesh was not carved again.
  std::uint64_t meshVersion() { return engine::NavigationService::find(w.world())->version(); }
  casa::test::HeadlessWorld w;
};

TEST_F(NavMeshObstacleTest, CarvingAcrossTheCorridorCutsThePathUntilSwitchedOff) {
  // Both shapes run in the same world, so each pass must end with the corridor whole again or the
  // next would start on a cut mesh.
  for (const auto shape : {NavMeshObstacleShape::box, NavMeshObstacleShape::cylinder}) {
    SCOPED_TRACE(static_cast<int>(shape));
    auto& o = place({0, 1, 0});
    o.shape = shape;
    // Wider than the 0.7 m walkable half-width, so the cylinder closes the corridor as the box
    // does.
    o.radius = 1.2f;
    w.step();
    EXPECT_EQ(statusTo({0, 0, 8}), NavMeshPathStatus::partial);
    engine::NavMeshHit hit;
    // The box alone reaches 0.25 m either way from z = 0, so a 0.2 m search from its middle must
    // find no floor.
    EXPECT_FALSE(NavMesh::samplePosition(w.world(), {0, 0, 0}, 0.2f, hit));
    o.setEnabled(false);
    w.step();
    EXPECT_EQ(statusTo({0, 0, 8}), NavMeshPathStatus::complete);
    // Enabled again with carving off before the step, which tests the carving flag apart from the
    // enabled state.
    o.setEnabled(true);
    o.carving = false;
    w.step();
    EXPECT_EQ(statusTo({0, 0, 8}), NavMeshPathStatus::complete);
    o.carving = true;
    w.step();
    EXPECT_EQ(statusTo({0, 0, 8}), NavMeshPathStatus::partial);
    w.world().destroy(o.gameObject());
    w.step();
    EXPECT_EQ(statusTo({0, 0, 8}), NavMeshPathStatus::complete);
  }
}

TEST_F(NavMeshObstacleTest, TheBoxTurnsWithItsObject) {
  auto& o = place({0, 1, 0}, 90.0f);
  // Turned, it is 0.2 m across: even widened by the 0.3 agent radius it reaches |x| = 0.4, short
  // of 0.7. Unturned, its 3 m side spans the corridor again.
  o.size = {3, 2, 0.2f};  // turned, it lies along the corridor and leaves a way past
  w.step();
  EXPECT_EQ(statusTo({0, 0, 8}), NavMeshPathStatus::complete);
  o.transform().setEulerAngles({0, 0, 0});
  w.step();
  EXPECT_EQ(statusTo({0, 0, 8}), NavMeshPathStatus::partial);
}

TEST_F(NavMeshObstacleTest, RecarvesOnlyOnceMovedPastTheThreshold) {
  auto& o = place({0, 1, 0});
  w.step();
  const auto carved = meshVersion();
  // A shift of 0.08 m stays under the threshold and leaves the mesh alone; the move to z = 5
  // exceeds it.
  o.transform().setPosition({0, 1, 0.08f});
  w.step();
  EXPECT_EQ(meshVersion(), carved);
  o.transform().setPosition({0, 1, 5});
  w.step();
  EXPECT_NE(meshVersion(), carved);
  // Both ends of the move are checked: the old hole at z = 0 is filled, the new one at z = 5 cuts.
  EXPECT_EQ(statusTo({0, 0, 2}), NavMeshPathStatus::complete);
  EXPECT_EQ(statusTo({0, 0, 8}), NavMeshPathStatus::partial);
}

// Carves nobody reads wait for the next query; the holes they replace must not fill the cache.
TEST_F(NavMeshObstacleTest, ManyUnreadRecarvesLeaveOnlyTheLastHole) {
  engine::NavGeometry g;
  casa::test::addFloor(g, -1, -10, 1, 10);
  auto settings = casa::test::navSettings();
  // Room for 4 obstacles against 300 moves: holes piling up would exhaust it, and nothing in the
  // loop queries the mesh.
  settings.maxObstacles = 4;
  ASSERT_TRUE(NavMesh::build(w.world(), g, settings));
  auto& o = place({0, 1, 0});
  for (int i = 0; i < 300; ++i) {
    // Alternates between z = 0 and z = 0.5, so each pass after the first moves the obstacle half a
    // metre.
    o.transform().setPosition({0, 1, (i % 2) * 0.5f});
    w.step();
  }
  o.transform().setPosition({0, 1, 5});
  w.step();
  EXPECT_EQ(statusTo({0, 0, 2}), NavMeshPathStatus::complete);
  EXPECT_EQ(statusTo({0, 0, 8}), NavMeshPathStatus::partial);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(NavMeshObstacleTest, AgentsReplanWhenTheMeshIsCarved) {
  auto& agentObject = w.create("agent");
  agentObject.transform().setPosition({0, 0, -8});
  auto& agent = agentObject.addComponent<engine::NavMeshAgent>();
  agent.speed = 3.0f;
  ASSERT_TRUE(agent.setDestination({0, 0, 8}));
  // At 3 m/s the agent covers at most 3 m, so it is still well short of z = 0 when the obstacle
  // appears.
  w.stepSeconds(1.0);
  auto& o = place({0, 1, 0});
  w.step();
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::partial);
  w.stepSeconds(8.0);
  EXPECT_LT(agent.transform().position().z, -0.5f);  // waits at the hole's edge
  o.setEnabled(false);
  w.step();
  // setDestination is not called again: the agent keeps its goal while waiting and replans once
  // the hole closes.
  EXPECT_EQ(agent.pathStatus(), NavMeshPathStatus::complete);
  w.stepSeconds(8.0);
  EXPECT_LT(Vector3::distance(agent.transform().position(), {0, 0, 8}), 0.1f);
}

}  // namespace
