/*
 * Loads JSON scenes into a headless world and checks the navigation mesh that results, through
 * path queries and a walking agent. The scene text has one doorway as the single link between two
 * halves of a floor, so the status of a path across it tells whether an object in the doorway was
 * cut out of the mesh. Scenes are parsed and then activated in the world the fixture keeps for the
 * whole test, so a later load in the same test also has to replace what the earlier one built.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_data.h"
#include "tests/support/headless_world.h"

namespace {

using engine::NavMesh;
using engine::NavMeshPathStatus;

// A 12 x 6 floor split by a wall at x = 0 with a doorway 1 m wide at z = 0, plus whatever
// `blocker` puts into the doorway and an agent dropped in half a metre above the floor.
std::string houseScene(const std::string& blocker) {
  // The walls cover z from -3 to -0.5 and from 0.5 to 3, and an agent radius of 0.3 on both sides
  // leaves 0.4 m of the 1 m gap, four cells of 0.1. The literal stops after the Enemy object with
  // the list still open. The tail adds a comma only when there is a blocker, since a trailing
  // comma is not valid JSON.
  return R"({
  "settings": {
    "layers": {"names": {"8": "Estatico", "9": "Escalera", "11": "Muebles"}},
    "navigation": {"walkableLayers": ["Estatico", "Escalera"], "cellSize": 0.1,
                   "cellHeight": 0.05, "agentRadius": 0.3, "tileSize": 32}
  },
  "objects": [
    {"name": "Floor", "layer": "Estatico", "transform": {"position": [0, -0.1, 0]},
     "components": [{"type": "BoxCollider", "fields": {"size": [12, 0.2, 6]}}]},
    {"name": "WallA", "layer": "Estatico", "transform": {"position": [0, 1.25, -1.75]},
     "components": [{"type": "BoxCollider", "fields": {"size": [0.2, 2.5, 2.5]}}]},
    {"name": "WallB", "layer": "Estatico", "transform": {"position": [0, 1.25, 1.75]},
     "components": [{"type": "BoxCollider", "fields": {"size": [0.2, 2.5, 2.5]}}]},
    {"name": "Enemy", "transform": {"position": [-4, 0.5, 0]},
     "components": [{"type": "NavMeshAgent"}]})" +
         (blocker.empty() ? "" : ",\n    " + blocker) + "\n  ]\n}";
}

// Box components that fill the doorway, on an object at its middle.
const char* const kDoorway = R"("transform": {"position": [0, 1.1, 0]})";
// `extra` lands inside "fields" right after the size, so it has to bring its own leading comma. At
// 1.2 m the box is wider than the doorway and overlaps both walls by 0.1 m, leaving no gap beside
// it.
std::string doorwayBox(const std::string& extra = "") {
  return R"({"type": "BoxCollider", "fields": {"size": [0.3, 2.2, 1.2])" + extra + "}}";
}

struct BlockerCase {
  const char* name;
  std::string object;
  NavMeshPathStatus expected;
};

class NavSceneTest : public ::testing::Test {
 protected:
  // Reports parse and activation errors itself with ADD_FAILURE, because the fatal ASSERT macros
  // need a function that returns void. Callers wrap the call in ASSERT_TRUE to stop the test.
  bool load(const std::string& json, const std::string& name) {
    std::string error;
    auto data = engine::SceneData::parse(json, name + ".json", w.world().layers(), error);
    if (!data) {
      ADD_FAILURE() << error;
      return false;
    }
    if (!data->activate(w.world(), name, error)) {
      ADD_FAILURE() << error;
      return false;
    }
    return true;
  }
  // Both ends lie on the floor, 4 m to either side of the wall, so a complete path has to use the
  // doorway. With the doorway blocked the expected status is partial.
  NavMeshPathStatus acrossTheWall() {
    engine::NavMeshPath path;
    NavMesh::calculatePath(w.world(), {-4, 0, 0}, {4, 0, 0}, path);
    return path.status;
  }
  casa::test::HeadlessWorld w;
};

TEST_F(NavSceneTest, OnlyStaticCollidersOnWalkableLayersShapeTheMesh) {
  // A std::string rather than the plain pointer, because two character pointers cannot be joined
  // with +.
  const std::string at = kDoorway;
  const BlockerCase cases[] = {
      {"nothing", "", NavMeshPathStatus::complete},
      {"a static block",
       R"({"name": "Block", "layer": "Estatico", )" + at + R"(, "components": [)" + doorwayBox() +
           "]}",
       NavMeshPathStatus::partial},
      {"a door leaf with a body",
       R"({"name": "Door", "layer": "Estatico", )" + at + R"(, "components": [)" + doorwayBox() +
           R"(, {"type": "Rigidbody", "fields": {"isKinematic": true}}]})",
       NavMeshPathStatus::complete},
      {"a child of a body",
       R"({"name": "Door", "layer": "Estatico", )" + at +
           R"(, "components": [{"type": "Rigidbody"}], "children": [
          {"name": "Leaf", "layer": "Estatico", "components": [)" +
           doorwayBox() + "]}]}",
       NavMeshPathStatus::complete},
      {"a trigger",
       R"({"name": "Notice", "layer": "Estatico", )" + at + R"(, "components": [)" +
           doorwayBox(R"(, "isTrigger": true)") + "]}",
       NavMeshPathStatus::complete},
      {"a disabled collider",
       R"({"name": "Off", "layer": "Estatico", )" + at +
           R"(, "components": [{"type": "BoxCollider", "enabled": false,
          "fields": {"size": [0.3, 2.2, 1.2]}}]})",
       NavMeshPathStatus::complete},
      {"an inactive object",
       R"({"name": "Gone", "layer": "Estatico", "active": false, )" + at + R"(, "components": [)" +
           doorwayBox() + "]}",
       NavMeshPathStatus::complete},
      {"another layer",
       R"({"name": "Chair", "layer": "Muebles", )" + at + R"(, "components": [)" + doorwayBox() +
           "]}",
       NavMeshPathStatus::complete},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same world takes the scenes one after another. The door leaf case follows the static
    // block, so it would come out partial if the old block were still in the mesh.
    ASSERT_TRUE(load(houseScene(c.object), "house"));
    ASSERT_TRUE(NavMesh::exists(w.world()));
    EXPECT_EQ(acrossTheWall(), c.expected);
  }
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(NavSceneTest, AgentsOfTheLoadedSceneStartOnItsMeshAndALoadWithoutOneDropsIt) {
  ASSERT_TRUE(load(houseScene(""), "house"));
  auto* agent = w.world().findObjectOfType<engine::NavMeshAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_TRUE(agent->isOnNavMesh());
  // No frame has run yet, so the drop from 0.5 m to the floor has to happen during the load. The
  // tolerance is one cell height of 0.05 plus a little.
  EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.06f);
  ASSERT_TRUE(agent->setDestination({4, 0, 0}));
  // The way is a straight 8 m along z = 0, so arriving in time takes an average of about 1.3 m/s.
  w.stepSeconds(6.0);
  EXPECT_NEAR(agent->transform().position().x, 4.0f, 0.1f);

  ASSERT_TRUE(load(R"({"objects": [{"name": "Menu"}]})", "menu"));
  EXPECT_FALSE(NavMesh::exists(w.world()));
  // Runs a frame with no mesh in the world.
  w.step();
}

}  // namespace
