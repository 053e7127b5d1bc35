/*
 * Applies JSON sections to a world's render settings, and pairs of numbers to its quality
 * settings, then reads the results back. A section starts from the defaults and not from the
 * section before it, and a refused one reports an error and leaves fog off. The quality rows share
 * one object, so each sets both values.
 */
#include <gtest/gtest.h>

#include "engine/data/json_fields.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "tests/support/headless_world.h"

namespace {

using engine::RenderSettings;

TEST(RenderSettingsTest, SceneSectionSetsFogAndAmbient) {
  casa::test::HeadlessWorld w;
  std::string error;
  ASSERT_TRUE(engine::applySettingsSection(w.world(), "render",
                                           R"({"fog": true, "fogMode": "linear",
      "fogColor": {"r": 0.1, "g": 0.2, "b": 0.3}, "fogStartDistance": 2, "fogEndDistance": 12,
      "ambientLight": [0.5, 0.5, 0.5]})",
                                           error))
      << error;
  const auto& s = RenderSettings::of(w.world());
  EXPECT_TRUE(s.fog);
  // Neither colour gives an alpha, and it comes out as 1 for the object form and the array form
  // alike.
  EXPECT_EQ(s.fogColor, engine::Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(s.ambientLight, engine::Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_FLOAT_EQ(s.fogFactor(1), 1);
  // Linear fog from 2 to 12: at 7 the factor is (12 - 7) / (12 - 2) = 0.5. Nearer than 2 it stays
  // 1, beyond 12 it stays 0.
  EXPECT_FLOAT_EQ(s.fogFactor(7), 0.5f);
  EXPECT_FLOAT_EQ(s.fogFactor(50), 0);
  // The next scene's section starts again from the defaults.
  ASSERT_TRUE(engine::applySettingsSection(w.world(), "render", R"({"fogDensity": 0.5})", error))
      << error;
  EXPECT_FALSE(s.fog);
  // A density alone does not switch fog on, so even a far point keeps the factor 1.
  EXPECT_FLOAT_EQ(s.fogFactor(50), 1);
}

TEST(RenderSettingsTest, BadSectionsFailNamingTheKeyAndKeepDefaults) {
  const char* cases[] = {R"([1])",
                         R"({"fogg": true})",
                         R"({"fog": 1})",
                         R"({"fogMode": "thick"})",
                         R"({"fogColor": [1, 2]})",
                         R"({"fogDensity": "x"})",
                         "{broken"};
  for (const char* json : cases) {
    casa::test::HeadlessWorld w;
    std::string error;
    EXPECT_FALSE(engine::applySettingsSection(w.world(), "render", json, error)) << json;
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(RenderSettings::of(w.world()).fog) << json;
  }
  casa::test::HeadlessWorld w;
  std::string error;
  engine::applySettingsSection(w.world(), "render", R"({"fogg": true})", error);
  EXPECT_NE(error.find("fogg"), std::string::npos);
}

TEST(QualitySettingsTest, ClampsAndTurnsIntoAFrameTime) {
  casa::test::HeadlessWorld w;
  auto& q = engine::QualitySettings::of(w.world());
  struct Case {
    int vSync, fps;
    int wantVSync, wantFps;
    double frameTime;
  };
  // With a refresh rate of 60, a vSync count above zero decides the frame time and the requested
  // 30 is ignored. Without vSync the rate decides, and a rate of zero or less becomes -1, no
  // limit. A count of 9 is held to 4, giving 4 / 60.
  const Case cases[] = {{1, 30, 1, 30, 1.0 / 60},
                        {0, 30, 0, 30, 1.0 / 30},
                        {0, 0, 0, -1, 0.0},
                        {9, -5, 4, -1, 4.0 / 60}};
  for (const auto& c : cases) {
    q.setVSyncCount(c.vSync);
    q.setTargetFrameRate(c.fps);
    EXPECT_EQ(q.vSyncCount(), c.wantVSync);
    EXPECT_EQ(q.targetFrameRate(), c.wantFps);
    EXPECT_DOUBLE_EQ(q.targetFrameTime(60), c.frameTime);
  }
}

}  // namespace
