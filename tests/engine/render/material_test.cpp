/*
 * Checks materials at three levels: the properties a Material holds, the way renderers share or
 * copy it, and loading from JSON files. The first tests need no world. The renderer tests let two
 * renderers start from one shared material, so a change that leaks from one to the other shows up.
 * The file tests write JSON into a temporary content root, load it through Assets, and look at
 * both the returned error and the captured log.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "tests/engine/render/content_dir.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Shader;

TEST(MaterialTest, SwappingShadersKeepsEveryProperty) {
  Material m(Shader::find("Standard"));
  m.setFloat("_Cutoff", 0.25f);
  m.setColor(Color(0.1f, 0.2f, 0.3f, 0.4f));
  auto texture = std::make_shared<engine::Texture>(2, 2);
  m.setMainTexture(texture);
  m.setMainTextureScale({2, 3});
  // The properties are set under one shader and read back under another, so values that were
  // dropped or reset with the shader would show here.
  m.setShader("Unlit/Transparent");
  EXPECT_EQ(m.shader()->name(), "Unlit/Transparent");
  EXPECT_FLOAT_EQ(m.getFloat("_Cutoff"), 0.25f);
  EXPECT_EQ(m.color(), Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(m.mainTexture(), texture);
  EXPECT_EQ(m.mainTextureScale(), engine::Vector2(2, 3));
  // The queue follows the shader unless the material set its own.
  EXPECT_TRUE(m.isTransparent());
  // Once the material has set its own queue, a shader change no longer moves it: 2000 still counts
  // as opaque under "Additive".
  m.setRenderQueue(2000);
  m.setShader("Additive");
  EXPECT_FALSE(m.isTransparent());
}

TEST(MaterialTest, UnreadPropertiesHaveDefaults) {
  Material m;
  EXPECT_EQ(m.color(), Color::white());
  // The default depends on the property name: the main colour starts white, while emission starts
  // black and so adds nothing.
  EXPECT_EQ(m.getColor("_EmissionColor"), Color::black());
  EXPECT_EQ(m.getFloat("_Nothing"), 0.0f);
  EXPECT_EQ(m.mainTexture(), nullptr);
  EXPECT_EQ(m.getTextureScale("_Nothing"), engine::Vector2::one());
  // Asked after the reads above, so it also shows that reading a missing property does not create
  // it.
  EXPECT_FALSE(m.hasProperty("_Nothing"));
}

TEST(MaterialTest, UnknownShaderFallsBackToDefaultWarningOnce) {
  // The capture has to start before the first lookup. The warning comes once per name, so a name
  // that was already looked up in this process would log nothing here.
  casa::test::LogCapture log;
  const Shader* first = Shader::find("NoSuchShader/Anywhere");
  const Shader* again = Shader::find("NoSuchShader/Anywhere");
  EXPECT_EQ(first, Shader::defaultShader());
  EXPECT_EQ(again, first);
  EXPECT_EQ(log.count(engine::LogLevel::warning), 1);
  EXPECT_TRUE(log.contains("NoSuchShader/Anywhere"));
  // find puts the default in place of an unknown name; findExact returns null and lets the caller
  // decide.
  EXPECT_EQ(Shader::findExact("NoSuchShader/Anywhere"), nullptr);
}

class RendererMaterialTest : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared, and a and b are made in this world, so
  // w has to stay above them.
  casa::test::HeadlessWorld w;
  std::shared_ptr<Material> shared = std::make_shared<Material>();
  engine::MeshRenderer& a = w.add<engine::MeshRenderer>("a");
  engine::MeshRenderer& b = w.add<engine::MeshRenderer>("b");
  void SetUp() override {
    shared->name = "wall";
    a.setSharedMaterial(shared);
    b.setSharedMaterial(shared);
  }
};

TEST_F(RendererMaterialTest, InstanceIsTheRenderersOwnAndTheSharedOneIsShared) {
  // The first call copies the shared material and puts the copy in the renderer's slot, which is
  // why sharedMaterial() then returns it too.
  auto own = a.material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(a.material(), own) << "the copy is made once";
  EXPECT_EQ(a.sharedMaterial(), own);
  EXPECT_EQ(own->name, "wall (Instance)");
  own->setColor(Color::red());
  EXPECT_EQ(shared->color(), Color::white());
  EXPECT_EQ(b.sharedMaterial()->color(), Color::white());

  // The copy is a snapshot: a later change to the shared material reaches b, which still uses it,
  // but not the copy held by a.
  shared->setFloat("_Glossiness", 0.7f);
  EXPECT_FLOAT_EQ(b.sharedMaterial()->getFloat("_Glossiness"), 0.7f);
  EXPECT_FLOAT_EQ(own->getFloat("_Glossiness"), 0.0f);

  // Assigning shares again; the next instance read copies the newly assigned one.
  a.setMaterial(shared);
  EXPECT_EQ(a.sharedMaterial(), shared);
  // The earlier copy is not reused: the new one is taken from the shared material as it is now,
  // with the 0.7 set above.
  auto second = a.material();
  EXPECT_NE(second, own);
  EXPECT_FLOAT_EQ(second->getFloat("_Glossiness"), 0.7f);
}

TEST_F(RendererMaterialTest, MaterialsCopiesEverySlotOnceAndEmptySlotsGetADefault) {
  auto other = std::make_shared<Material>(Shader::find("Unlit"));
  a.setSharedMaterials({shared, nullptr, other});
  const auto first = a.materials();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_NE(first[0], shared);
  ASSERT_NE(first[1], nullptr);
  EXPECT_EQ(first[2]->shader()->name(), "Unlit");
  // The second call returns the same pointers, so the slots were not copied again, the one that
  // had been empty included.
  EXPECT_EQ(a.materials(), first);
  EXPECT_EQ(b.sharedMaterial(), shared);
}

class MaterialFileTest : public ::testing::Test {
 protected:
  // Each test gets a new root and an emptied asset cache, so files of the same name do not carry
  // over.
  casa::test::ContentDir content;
  casa::test::LogCapture log;
};

TEST_F(MaterialFileTest, LoadsShaderPropertiesAndTextures) {
  // The width of 4 is checked after loading, to show that this image was really read.
  content.writePng("textures/wall.png", 4, 2, engine::Color32(10, 20, 30, 255));
  content.write("materials/wall.json", R"({
    // comments are allowed, like in scene files
    "shader": "Cutout", "renderQueue": 2460,
    "colors": {"_Color": [1, 0.5, 0.25]}, "floats": {"_Cutoff": 0.3},
    "vectors": {"_Wind": [1, 2]}, "keywords": ["_EMISSION"],
    "textures": {"_MainTex": {"texture": "textures/wall.png", "offset": [0.5, 0], "scale": [2, 2]}}
  })");
  std::string error;
  auto m = engine::Assets::load<Material>("materials/wall.json", error);
  ASSERT_TRUE(m) << error;
  EXPECT_EQ(m->shader()->name(), "Cutout");
  EXPECT_EQ(m->renderQueue(), 2460);
  // A colour with three numbers gets an alpha of 1, while the vector below with two numbers is
  // filled up with zeros.
  EXPECT_EQ(m->color(), Color(1, 0.5f, 0.25f, 1));
  EXPECT_FLOAT_EQ(m->getFloat("_Cutoff"), 0.3f);
  EXPECT_EQ(m->getVector("_Wind"), engine::Vector4(1, 2, 0, 0));
  EXPECT_TRUE(m->isKeywordEnabled("_EMISSION"));
  ASSERT_TRUE(m->mainTexture());
  EXPECT_EQ(m->mainTexture()->width(), 4);
  EXPECT_EQ(m->mainTextureOffset(), engine::Vector2(0.5f, 0));
  EXPECT_EQ(log.warningsAndErrors(), 0) << log.dump();
}

// A missing texture does not fail the material: the load succeeds without it, and the problem goes
// to the log, not to the caller's error string.
TEST_F(MaterialFileTest, MissingTextureLogsAndLoadsUntextured) {
  content.write("materials/m.json",
                R"({"textures": {"_MainTex": {"texture": "textures/gone.png"}}})");
  std::string error;
  auto m = engine::Assets::load<Material>("materials/m.json", error);
  ASSERT_TRUE(m) << error;
  EXPECT_EQ(m->mainTexture(), nullptr);
  EXPECT_TRUE(log.contains(engine::LogLevel::error, "gone.png"));
}

TEST_F(MaterialFileTest, MalformedFilesFailNamingFileAndPlace) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  // Unknown keys such as "shadr" and "tiling" are refused rather than skipped, so a typing mistake
  // cannot pass unnoticed. Nested values are named by their path, such as colors._Color, and a
  // queue must be a whole number.
  const Case cases[] = {
      {"{\"shader\": ", "invalid JSON"},
      {"[1, 2]", "not a JSON object"},
      {R"({"shadr": "Standard"})", "shadr"},
      {R"({"colors": {"_Color": [1, "x", 0]}})", "colors._Color"},
      {R"({"colors": {"_Color": [1]}})", "colors._Color"},
      {R"({"floats": {"_Cutoff": "high"}})", "floats._Cutoff"},
      {R"({"textures": {"_MainTex": {"scale": [1]}}})", "_MainTex.scale"},
      {R"({"textures": {"_MainTex": {"tiling": [1, 1]}}})", "tiling"},
      {R"({"renderQueue": 1.5})", "renderQueue"},
  };
  int n = 0;
  for (const auto& c : cases) {
    // Each case has its own file name, so the cache cannot answer for an earlier one and the name
    // in the message can only mean this file.
    const std::string path = "materials/bad" + std::to_string(n++) + ".json";
    content.write(path, c.text);
    std::string error;
    EXPECT_FALSE(engine::Assets::load<Material>(path, error)) << c.text;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

}  // namespace
