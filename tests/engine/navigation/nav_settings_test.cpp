/*
 * Checks how the navigation section of the settings is read, validated and turned into a layer
 * mask. Text goes through parseNavMeshSettings into a settings struct, whose layer names become
 * bits once a world's layer table is at hand. The last test takes the route a scene uses, by
 * section name, to show that the same validation is reached from there.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/json_fields.h"
#include "engine/navigation/nav_mesh_settings.h"
#include "tests/support/headless_world.h"

namespace {

using engine::NavMeshSettings;

TEST(NavSettingsTest, ReadsEveryMemberOverTheDefaults) {
  NavMeshSettings s;
  std::string error;
  ASSERT_TRUE(engine::parseNavMeshSettings(R"({"cellSize": 0.2, "cellHeight": 0.1,
      "agentRadius": 0.5, "agentHeight": 2, "agentMaxClimb": 0.4, "agentMaxSlope": 40,
      "walkableLayers": ["Estatico", "Escalera"], "tileSize": 64, "maxObstacles": 32})",
                                           s, error))
      << error;
  EXPECT_FLOAT_EQ(s.cellSize, 0.2f);
  EXPECT_FLOAT_EQ(s.cellHeight, 0.1f);
  EXPECT_FLOAT_EQ(s.agentRadius, 0.5f);
  EXPECT_FLOAT_EQ(s.agentHeight, 2.0f);
  EXPECT_FLOAT_EQ(s.agentMaxClimb, 0.4f);
  EXPECT_FLOAT_EQ(s.agentMaxSlope, 40.0f);
  EXPECT_EQ(s.walkableLayers, (std::vector<std::string>{"Estatico", "Escalera"}));
  EXPECT_EQ(s.tileSize, 64);
  EXPECT_EQ(s.maxObstacles, 32);
}

// A message is matched by a fragment, which for member errors holds the member's name. The
// lower-case 'cellsize' case shows that names are compared with case and that unknown ones are
// refused, not skipped; the bad list entry is named by its index.
TEST(NavSettingsTest, RejectsBadSectionsNamingTheMemberAndKeepsTheOldValues) {
  const std::pair<const char*, const char*> cases[] = {
      {"[1, 2]", "should be an object"},
      {"{broken", "malformed JSON"},
      {R"({"cellsize": 0.2})", "'cellsize'"},
      {R"({"cellSize": "fine"})", "'cellSize'"},
      {R"({"cellSize": 0})", "cellSize"},
      {R"({"agentMaxSlope": 95})", "agentMaxSlope"},
      {R"({"tileSize": 32.5})", "'tileSize'"},
      {R"({"tileSize": 1000})", "tileSize"},
      {R"({"walkableLayers": "Estatico"})", "'walkableLayers'"},
      {R"({"walkableLayers": ["Estatico", 3]})", "'walkableLayers[1]'"},
  };
  for (const auto& [json, named] : cases) {
    SCOPED_TRACE(json);
    NavMeshSettings s;
    // Set before parsing so that the last check can tell an untouched struct from one that was
    // reset or partly written.
    s.cellSize = 0.3f;
    std::string error;
    EXPECT_FALSE(engine::parseNavMeshSettings(json, s, error));
    EXPECT_NE(error.find(named), std::string::npos) << error;
    EXPECT_FLOAT_EQ(s.cellSize, 0.3f);
  }
}

TEST(NavSettingsTest, WalkableMaskNamesLayersAndLogsUnknownOnes) {
  casa::test::HeadlessWorld w;
  auto& layers = w.world().layers();
  layers.setName(8, "Estatico");
  layers.setName(9, "Escalera");
  NavMeshSettings s;
  EXPECT_EQ(s.walkableMask(layers), 0xffffffffu);  // no list: every layer
  s.walkableLayers = {"Estatico", "Escalera", "Techo"};
  // Layer 8 gives 0x100 and layer 9 gives 0x200, so the mask is 0x300. The unknown name adds no
  // bit and does not void the other two.
  EXPECT_EQ(s.walkableMask(layers), (1u << 8) | (1u << 9));
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "'Techo'"));
}

TEST(NavSettingsTest, TheSceneSectionIsRegisteredAndRefusesBadText) {
  casa::test::HeadlessWorld w;
  std::string error;
  // The refused text comes first, so the valid one also shows that a failure does not block a
  // later attempt on the same world.
  EXPECT_FALSE(
      engine::applySettingsSection(w.world(), "navigation", R"({"agentRadius": -1})", error));
  EXPECT_NE(error.find("agentRadius"), std::string::npos);
  EXPECT_TRUE(
      engine::applySettingsSection(w.world(), "navigation", R"({"agentRadius": 0.35})", error));
}

}  // namespace
