/*
 * Tests the static NavMesh queries without agents: sampling, paths, raycasts, building and export.
 * Each test describes a floor as NavGeometry, bakes it through the fixture's build() and queries
 * the world that now holds the mesh. Expected positions come from the floor plan: mesh edges lie
 * one agent radius, 0.3, inside floor edges and off walls. The two slack constants absorb the
 * rounding of the mesh to its cells.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_runtime.h"
#include "tests/engine/navigation/nav_test_geometry.h"
#include "tests/support/headless_world.h"

namespace {

using engine::NavGeometry;
using engine::NavMesh;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;

// Recast puts the surface up to one cell height above the real top.
constexpr float kHeightSlack = 0.06f;
// The eroded edge of the mesh lies within about a cell of floor edge minus agent radius.
constexpr float kEdgeSlack = 0.12f;

class NavMeshQueryTest : public ::testing::Test {
 protected:
  // Building again in the same world replaces the mesh, which the box test below relies on. A
  // failed ASSERT here leaves only this helper, not the calling test.
  void build(const NavGeometry& g) {
    ASSERT_TRUE(NavMesh::build(w.world(), g, casa::test::navSettings()));
  }
  casa::test::HeadlessWorld w;
};

// A 10 x 10 floor from -5 to 5: with the 0.3 agent radius the mesh edge is near x = 4.7.
NavGeometry plainFloor() {
  NavGeometry g;
  casa::test::addFloor(g, -5, -5, 5, 5);
  return g;
}

struct SampleCase {
  const char* name;
  Vector3 point;
  float maxDistance;
  bool found;
};

// The reach is a sphere, not a box. The point 1.2 out and 1.2 up is sqrt(1.2² + 1.2²), about 1.7,
// from the mesh edge and must be missed with a reach of 1.5.
TEST_F(NavMeshQueryTest, SamplePositionUsesTrueDistance) {
  build(plainFloor());
  const SampleCase cases[] = {
      {"1.2 above, reach 1.5", {0, 1.2f, 0}, 1.5f, true},
      {"1.6 above, reach 1.5", {0, 1.6f, 0}, 1.5f, false},
      {"1 beyond the edge", {5.7f, 0, 0}, 1.5f, true},
      // Inside a 1.5 box around the point, but 1.7 away.
      {"1.2 out and 1.2 up", {5.9f, 1.2f, 0}, 1.5f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::samplePosition(w.world(), c.point, c.maxDistance, hit), c.found);
    EXPECT_EQ(hit.hit, c.found);
    if (!c.found) continue;
    EXPECT_LE(hit.distance, c.maxDistance);
    EXPECT_NEAR(hit.distance, Vector3::distance(c.point, hit.position), 1e-4f);
    EXPECT_NEAR(hit.position.y, 0.0f, kHeightSlack);
    // Over the mesh the nearest point lies straight below and keeps its x; past the edge it is
    // held at 4.7, as for x = 5.7.
    EXPECT_NEAR(hit.position.x, std::fmin(c.point.x, 4.7f), kEdgeSlack);
    EXPECT_GT(hit.normal.y, 0.99f);
  }
}

TEST_F(NavMeshQueryTest, PointBesideAWallSnapsToItsOwnSide) {
  NavGeometry g = plainFloor();
  casa::test::addWall(g, -0.1f, -5, 0.1f, 5);
  build(g);
  for (float side : {-1.0f, 1.0f}) {
    SCOPED_TRACE(side);
    NavMeshHit hit;
    // The point is 0.15 from the wall's centre line, inside the strip cleared around the wall. Its
    // own mesh edge at 0.4 is 0.25 away sideways, the one across the wall 0.55, so the nearer must
    // win.
    ASSERT_TRUE(NavMesh::samplePosition(w.world(), {0.15f * side, 1.0f, 0}, 2.0f, hit));
    EXPECT_NEAR(hit.position.x, 0.4f * side, kEdgeSlack);
    EXPECT_NEAR(hit.position.y, 0.0f, kHeightSlack);
  }
}

TEST_F(NavMeshQueryTest, PathAroundAWallIsCompleteWithASensibleLength) {
  NavGeometry g = plainFloor();
  casa::test::addWall(g, -0.1f, -5, 0.1f, 3);  // open between z = 3 and 5
  build(g);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::calculatePath(w.world(), {-3, 0, -3}, {3, 0, -3}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::complete);
  // Start, end and at least one bend: two corners would mean a straight line through the wall.
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_NEAR(Vector3::distance(path.corners.front(), {-3, 0, -3}), 0.0f, kHeightSlack);
  EXPECT_NEAR(Vector3::distance(path.corners.back(), {3, 0, -3}), 0.0f, kHeightSlack);
  // Around the wall's end (z = 3 plus the agent radius) and back: about 2 * 6.8 m.
  EXPECT_GT(path.length(), 13.0f);
  EXPECT_LT(path.length(), 14.5f);
  // A corner within 1 m of the wall's plane must lie beyond its end at z = 3, or the path would
  // cut through it.
  for (const auto& c : path.corners) {
    if (std::fabs(c.x) < 1.0f) {
      EXPECT_GT(c.z, 3.0f);
    }
  }
}

TEST_F(NavMeshQueryTest, PathToAnIslandIsPartialAndEndsAtTheNearestReachablePoint) {
  NavGeometry g = plainFloor();
  casa::test::addFloor(g, 8, -1, 10, 1);
  build(g);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::calculatePath(w.world(), {-3, 0, 0}, {9, 0, 0}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::partial);
  ASSERT_FALSE(path.corners.empty());
  // The path stops at the big floor's edge, the reachable point nearest the island.
  EXPECT_NEAR(path.corners.back().x, 4.7f, kEdgeSlack);
  EXPECT_NEAR(path.corners.back().z, 0.0f, kEdgeSlack);
}

TEST_F(NavMeshQueryTest, PathWithAnEndOffTheMeshIsInvalid) {
  build(plainFloor());
  const std::pair<Vector3, Vector3> cases[] = {
      {{0, 10, 0}, {3, 0, 3}},  // start far above
      {{3, 0, 3}, {20, 0, 0}},  // end far outside
  };
  for (const auto& [from, to] : cases) {
    NavMeshPath path;
    // Filled beforehand to prove that a failed query empties the path and leaves no stale corners
    // for the caller.
    path.corners.push_back({1, 2, 3});
    EXPECT_FALSE(NavMesh::calculatePath(w.world(), from, to, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::invalid);
    EXPECT_TRUE(path.corners.empty());
  }
}

TEST_F(NavMeshQueryTest, RaycastStopsAtAWallAndPassesOpenFloor) {
  NavGeometry g = plainFloor();
  casa::test::addWall(g, -0.1f, -5, 0.1f, 3);
  build(g);
  NavMeshHit hit;
  // True means blocked. At z = 4 the ray passes the wall's end at z = 3 even with the 0.3 radius
  // added, so it reports no hit.
  EXPECT_FALSE(NavMesh::raycast(w.world(), {-3, 0, 4}, {3, 0, 4}, hit));
  EXPECT_FALSE(hit.hit);
  EXPECT_TRUE(NavMesh::raycast(w.world(), {-3, 0, -3}, {3, 0, -3}, hit));
  EXPECT_TRUE(hit.hit);
  EXPECT_NEAR(hit.position.x, -0.4f, kEdgeSlack);
  // From x = -3 to the mesh edge at -0.4, that is 3 - 0.4 = 2.6. The normal points back towards
  // the start, along -x.
  EXPECT_NEAR(hit.distance, 2.6f, kEdgeSlack);
  EXPECT_LT(hit.normal.x, -0.9f);
}

TEST_F(NavMeshQueryTest, HouseStoreysConnectByTheStairAndPointsKeepToTheirStorey) {
  build(casa::test::houseGeometry());
  NavMeshPath path;
  // From the ground-floor room behind the first partition to the far upstairs room.
  ASSERT_TRUE(NavMesh::calculatePath(w.world(), {3, 0, 3}, {3, 3, 10}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::complete);
  // The storeys are 3 m apart, so the last corner's height shows that the path really climbed the
  // stair.
  EXPECT_NEAR(path.corners.back().y, 3.0f, kHeightSlack);
  // 1.7 m up in a ground-floor room is nearer the floor above (1.3 m) than the floor (1.7 m),
  // but a path end there belongs to the room it is in.
  ASSERT_TRUE(NavMesh::calculatePath(w.world(), {3, 1.7f, 3}, {8, 0, 3}, path));
  EXPECT_NEAR(path.corners.front().y, 0.0f, kHeightSlack);
}

struct WindingCase {
  const char* name;
  engine::Matrix4x4 matrix;
};

TEST_F(NavMeshQueryTest, BoxesAreWalkableOnTopWhateverTheirMatrix) {
  using engine::Matrix4x4;
  using engine::Quaternion;
  // Upside down puts the box's local bottom on top, and mirroring reverses the winding of its
  // triangles. Either could make the top look like a ceiling if facing were taken from the
  // untransformed box.
  const WindingCase cases[] = {
      {"plain", Matrix4x4::identity()},
      {"turned", Matrix4x4::rotate(Quaternion::euler(0, 90, 0))},
      {"upside down", Matrix4x4::rotate(Quaternion::euler(180, 0, 0))},
      {"mirrored", Matrix4x4::scale({-1, 1, 1})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NavGeometry g;
    // The box is turned or mirrored about its own centre and then lowered by half its height, so
    // its top stays at y = 0 for each matrix.
    g.addBox(Matrix4x4::translate({0, -0.1f, 0}) * c.matrix, {6, 0.2f, 6});
    build(g);
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::samplePosition(w.world(), {1, 0.5f, 1}, 1.0f, hit));
    EXPECT_NEAR(hit.position.y, 0.0f, kHeightSlack);
  }
}

// Calls NavMesh::build directly because failure is the expected result here, and the fixture's
// helper asserts success.
TEST_F(NavMeshQueryTest, BadSettingsOrNoGeometryLeaveNoMeshWithAWarning) {
  auto bad = casa::test::navSettings();
  bad.cellSize = 0.0f;
  EXPECT_FALSE(NavMesh::build(w.world(), plainFloor(), bad));
  EXPECT_TRUE(w.log().contains(engine::LogLevel::warning, "cellSize"));
  EXPECT_FALSE(NavMesh::build(w.world(), NavGeometry{}, casa::test::navSettings()));
  EXPECT_FALSE(NavMesh::exists(w.world()));
  NavMeshHit hit;
  // Querying a world with no mesh is allowed and simply finds nothing.
  EXPECT_FALSE(NavMesh::samplePosition(w.world(), {0, 0, 0}, 5.0f, hit));
}

TEST_F(NavMeshQueryTest, WritesTheMeshAsAnObjFile) {
  build(plainFloor());
  const auto file = std::filesystem::path(testing::TempDir()) / "casa_navmesh.obj";
  std::string error;
  ASSERT_TRUE(NavMesh::writeObj(w.world(), file, error)) << error;
  std::ifstream in(file);
  int vertices = 0, faces = 0;
  for (std::string line; std::getline(in, line);) {
    // The space after the letter matters: "v " counts positions but not "vn" or "vt" lines. Each
    // comparison adds 0 or 1.
    vertices += line.rfind("v ", 0) == 0;
    faces += line.rfind("f ", 0) == 0;
  }
  EXPECT_GT(vertices, 3);
  // One face line per mesh polygon, so a skipped or split polygon would show.
  EXPECT_EQ(faces, NavMesh::buildStats(w.world()).polygons);
  // No temporary file may be left beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
  std::filesystem::remove(file);
}

}  // namespace
