/*
 * Steps a headless world holding cameras, boxes and lights, then checks what the render system
 * leaves behind: visibility messages, pixels in the screen or a target texture, and the draw lists
 * passed to a backend. Small probe behaviours sit on the objects: one logs visibility messages,
 * another paints pixel (0, 0) so that the next effect can tell whose output it was given. Tests
 * with a case table build a new world for each row, and the others share the fixture's. Changes
 * made to the scene are judged after the next step, while renderOnce draws at the moment of the
 * call.
 */
#include "engine/render/render_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Camera;
using engine::CameraClearFlags;
using engine::Color32;
using engine::RenderTexture;

// Keeps the messages in order of arrival, so comparing the whole list catches a repeated message
// as well as a missing one.
class VisibilityLog : public engine::Behaviour {
  CASA_TYPE(VisibilityLog, engine::Behaviour)
 public:
  std::vector<std::string> events;
  void onBecameVisible() override { events.push_back("visible"); }
  void onBecameInvisible() override { events.push_back("invisible"); }
};
CASA_REFLECT(VisibilityLog, "test.VisibilityLog") {}

class RenderSystemTest : public ::testing::Test {
 protected:
  // An unrotated camera looks along +z, so the default place ten units back has a box at the
  // origin in view.
  Camera& makeCamera(engine::Vector3 at = {0, 0, -10}) {
    Camera& cam = w.add<Camera>("camera");
    cam.transform().setPosition(at);
    return cam;
  }
  // A box with a visibility log beside its renderer.
  VisibilityLog& makeBox(engine::Vector3 at = {0, 0, 0}) {
    auto& go = w.create("box");
    go.transform().setPosition(at);
    go.addComponent<engine::MeshFilter>().primitive = engine::PrimitiveType::box;
    go.addComponent<engine::MeshRenderer>();
    // The log is what the tests need most; they get from it to the renderer and the object on
    // which both sit.
    return go.addComponent<VisibilityLog>();
  }
  using Events = std::vector<std::string>;
  // The pool of temporaries is process-wide; start each test from an empty one.
  void SetUp() override { RenderTexture::clearPool(); }
  casa::test::HeadlessWorld w;
};

TEST_F(RenderSystemTest, BecomesVisibleAndInvisibleAsTheCameraTurnsAway) {
  Camera& cam = makeCamera();
  VisibilityLog& box = makeBox();
  auto* renderer = box.getComponent<engine::MeshRenderer>();
  w.step();
  EXPECT_EQ(box.events, Events{"visible"});
  EXPECT_TRUE(renderer->isVisible());
  // Three frames without a change must add nothing to the list.
  w.step(3);
  EXPECT_EQ(box.events, Events{"visible"}) << "sent on changes only";
  // Half a turn about y points the camera along -z, away from the box.
  cam.transform().setEulerAngles({0, 180, 0});
  w.step();
  EXPECT_EQ(box.events, (Events{"visible", "invisible"}));
  EXPECT_FALSE(renderer->isVisible());
  cam.transform().setEulerAngles({0, 0, 0});
  w.step();
  EXPECT_EQ(box.events, (Events{"visible", "invisible", "visible"}));
}

// Each case starts from a box seen by one camera and changes one thing.
TEST_F(RenderSystemTest, VisibilityFollowsMasksSwitchesAndOtherCameras) {
  struct Case {
    const char* label;
    // The lambdas capture nothing, which is what lets them convert to a plain function pointer;
    // all they may touch comes in as arguments.
    void (*change)(Camera& cam, Camera& other, engine::GameObject& box);
    bool visible;
  };
  const Case cases[] = {
      {"culling mask drops the box's layer",
       [](Camera& c, Camera&, engine::GameObject& b) {
         // Layer 5 is bit 5 of the mask, so ~(1 << 5) keeps every layer except the box's.
         b.setLayer(5);
         c.cullingMask = ~(1 << 5);
       },
       false},
      {"renderer switched off",
       [](Camera&, Camera&, engine::GameObject& b) {
         b.getComponent<engine::MeshRenderer>()->setEnabled(false);
       },
       false},
      {"camera switched off", [](Camera& c, Camera&, engine::GameObject&) { c.setEnabled(false); },
       false},
      {"camera off but another sees it",
       [](Camera& c, Camera& o, engine::GameObject&) {
         // The second camera stands on the far side facing the box, so one enabled camera that
         // sees the box is enough to keep it visible.
         c.setEnabled(false);
         o.setEnabled(true);
       },
       true},
      {"beyond the far plane", [](Camera& c, Camera&, engine::GameObject&) { c.farClipPlane = 5; },
       false},
      {"box scaled up reaches into view again",
       [](Camera& c, Camera&, engine::GameObject& b) {
         // The turn takes the box out of view and the scale brings it back, so culling has to use
         // bounds that follow the object's scale and not the bare mesh.
         c.transform().setEulerAngles({0, 60, 0});
         b.transform().setLocalScale({30, 1, 30});
       },
       true},
  };
  for (const auto& c : cases) {
    // A row leaves layers, switches and planes changed, so none may inherit the world of the row
    // before.
    casa::test::HeadlessWorld world;
    Camera& cam = world.add<Camera>("cam");
    cam.transform().setPosition({0, 0, -10});
    Camera& other = world.add<Camera>("other");
    other.transform().setPosition({0, 0, 10});
    other.transform().setEulerAngles({0, 180, 0});
    // Starts disabled so that the first check depends on `cam` alone.
    other.setEnabled(false);
    auto& box = world.create("box");
    box.addComponent<engine::MeshFilter>().primitive = engine::PrimitiveType::box;
    auto& renderer = box.addComponent<engine::MeshRenderer>();
    world.step();
    // Proves the box was seen before the change; otherwise a row expecting false would also pass
    // for a box that was never visible. A failure here ends the test, and the remaining rows do
    // not run.
    ASSERT_TRUE(renderer.isVisible()) << c.label;
    c.change(cam, other, box);
    world.step();
    EXPECT_EQ(renderer.isVisible(), c.visible) << c.label;
  }
}

TEST_F(RenderSystemTest, DeactivatedObjectGetsNoStepButIsInvisible) {
  makeCamera();
  VisibilityLog& box = makeBox();
  w.step();
  // The inactive object gets no "invisible" message, yet its renderer stops reporting itself
  // visible. Coming back does send a message, so the log ends with two "visible" entries and
  // nothing between them.
  box.gameObject().setActive(false);
  w.step();
  EXPECT_EQ(box.events, Events{"visible"});
  EXPECT_FALSE(box.getComponent<engine::MeshRenderer>()->isVisible());
  box.gameObject().setActive(true);
  w.step();
  EXPECT_EQ(box.events, (Events{"visible", "visible"}));
}

// Writes a colour into its target, and records what its source held.
class Tint : public engine::Behaviour {
  CASA_TYPE(Tint, engine::Behaviour)
 public:
  Color32 color;
  // Answers hasRenderImage, so an effect can be enabled and still stay out of the chain.
  bool takesPart = true;
  std::vector<Color32> sourcesSeen;
  // For comparing identity only: these pointers do not keep a target alive.
  std::vector<const RenderTexture*> targets;
  bool hasRenderImage() const override { return takesPart; }
  void onRenderImage(RenderTexture& source, RenderTexture& target) override {
    // Pixel (0, 0) is the one an earlier Tint has painted, so its colour tells which image arrived
    // here.
    sourcesSeen.push_back(source.getPixel(0, 0));
    targets.push_back(&target);
    // The copy has to come before the mark, or it would overwrite it. Other pixels keep the
    // source's colour, so the camera's own image can still be checked at (5, 5).
    engine::Graphics::blit(source, target);
    target.setPixel(0, 0, color);
  }
};
CASA_REFLECT(Tint, "test.Tint") {}

TEST_F(RenderSystemTest, ImageEffectsChainFromTheCameraImageToTheScreen) {
  Camera& cam = makeCamera();
  cam.clearFlags = CameraClearFlags::solidColor;
  cam.backgroundColor = engine::Color::blue();
  auto& first = cam.gameObject().addComponent<Tint>();
  first.color = Color32(255, 0, 0);
  auto& skipped = cam.gameObject().addComponent<Tint>();
  skipped.takesPart = false;
  auto& off = cam.gameObject().addComponent<Tint>();
  // A disabled effect is left out although its hasRenderImage answers true.
  off.setEnabled(false);
  auto& second = cam.gameObject().addComponent<Tint>();
  second.color = Color32(0, 255, 0);
  auto& system = engine::RenderSystem::of(w.world());
  w.step(2);
  // Two frames give two entries each: the first effect sees the blue background, the second sees
  // the red left by the first. The skipped and the disabled effect between them break nothing.
  EXPECT_EQ(first.sourcesSeen, (std::vector<Color32>(2, Color32(0, 0, 255))));
  EXPECT_EQ(second.sourcesSeen, (std::vector<Color32>(2, Color32(255, 0, 0))));
  EXPECT_TRUE(skipped.sourcesSeen.empty());
  EXPECT_TRUE(off.sourcesSeen.empty());
  // The last effect in the chain writes straight into the screen texture.
  EXPECT_EQ(second.targets.back(), &system.screenTexture());
  EXPECT_EQ(system.screenTexture().getPixel(0, 0), Color32(0, 255, 0));
  EXPECT_EQ(system.screenTexture().getPixel(5, 5), Color32(0, 0, 255));
  // SetUp emptied the pool, so the count is exact. Still one after two frames means the second
  // frame took back the temporary that the first had returned.
  EXPECT_EQ(RenderTexture::pooledCount(), 1u) << "temporaries go back to the pool";
}

TEST_F(RenderSystemTest, ThrowingEffectIsLoggedAndTheFrameGoesOn) {
  struct Broken : engine::Behaviour {
    bool hasRenderImage() const override { return true; }
    void onRenderImage(RenderTexture&, RenderTexture&) override {
      throw std::runtime_error("boom");
    }
  };
  Camera& cam = makeCamera();
  cam.gameObject().addComponent<Broken>();
  VisibilityLog& box = makeBox();
  // An exception that escaped the step would fail the test here. Its text has to reach the log as
  // an error, and the box's message shows that visibility was still worked out in that frame.
  w.step();
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "boom"));
  EXPECT_EQ(box.events, Events{"visible"});
}

TEST_F(RenderSystemTest, TargetTextureKeepsItsContentOnlyWhenTheCameraClearsNothing) {
  struct Case {
    CameraClearFlags flags;
    bool withEffect;
    Color32 expected;  // at the pixel written before the frame
  };
  const Color32 mark(9, 9, 9), background(0, 0, 255, 255);
  // `nothing` and `depth` leave the colours alone, while `solidColor` and `skybox` both end in the
  // background colour here. The last row sends the old content through an effect as well.
  const Case cases[] = {{CameraClearFlags::nothing, false, mark},
                        {CameraClearFlags::depth, false, mark},
                        {CameraClearFlags::solidColor, false, background},
                        {CameraClearFlags::skybox, false, background},
                        {CameraClearFlags::nothing, true, mark}};
  for (const auto& c : cases) {
    casa::test::HeadlessWorld world;
    Camera& cam = world.add<Camera>("cam");
    cam.clearFlags = c.flags;
    cam.backgroundColor = engine::Color::blue();
    cam.targetTexture = std::make_shared<RenderTexture>(8, 8);
    // Tint paints only (0, 0), so a mark found at (3, 3) is the one written before the frame and
    // not the effect's.
    if (c.withEffect) cam.gameObject().addComponent<Tint>().color = mark;
    cam.targetTexture->setPixel(3, 3, mark);
    // The mark is written once, so it has to last through two frames.
    world.step(2);
    EXPECT_EQ(cam.targetTexture->getPixel(3, 3), c.expected) << static_cast<int>(c.flags);
  }
}

TEST_F(RenderSystemTest, RenderOnceDrawsADisabledCameraIntoItsTargetAndReadsItBack) {
  Camera& cam = makeCamera();
  // Disabled, so the step below does not draw it and the target's pixels can come only from
  // renderOnce.
  cam.setEnabled(false);
  cam.clearFlags = CameraClearFlags::solidColor;
  cam.backgroundColor = engine::Color::blue();
  cam.gameObject().addComponent<Tint>().color = Color32(255, 0, 0);
  auto& system = engine::RenderSystem::of(w.world());
  w.step();
  EXPECT_FALSE(system.renderOnce(cam)) << "no target texture: the screen is the frame's";
  EXPECT_TRUE(w.log().contains(engine::LogLevel::warning, "no target texture"));

  cam.targetTexture = std::make_shared<RenderTexture>(8, 4, 0);
  ASSERT_TRUE(system.renderOnce(cam));
  // Blue away from the corner is the camera's clear colour; the corner itself holds the effect's
  // red.
  EXPECT_EQ(cam.targetTexture->getPixel(5, 3), Color32(0, 0, 255));
  EXPECT_EQ(cam.targetTexture->getPixel(0, 0), Color32(255, 0, 0)) << "with its image effects";
  engine::Texture same(8, 4), half(4, 2);
  system.readPixels(*cam.targetTexture, same);
  system.readPixels(*cam.targetTexture, half);
  EXPECT_EQ(same.getPixels(), cam.targetTexture->getPixels());
  // Halving 8 x 4 makes texel (3, 1) stand for source columns 6 to 7 and rows 2 to 3, all of them
  // blue.
  EXPECT_EQ(half.getPixel(3, 1), Color32(0, 0, 255));
  // The single step accounts for the one frame; neither renderOnce call adds to the count.
  EXPECT_EQ(system.renderedFrames(), 1u) << "not a frame of its own";
}

TEST_F(RenderSystemTest, ScreenCamerasDrawInTheirViewportsInDepthOrder) {
  engine::Screen::of(w.world()).setSize(100, 50);
  Camera& back = makeCamera();
  back.clearFlags = CameraClearFlags::solidColor;
  back.backgroundColor = engine::Color::red();
  back.depth = 0;
  Camera& inset = makeCamera();
  inset.clearFlags = CameraClearFlags::solidColor;
  inset.backgroundColor = engine::Color::green();
  inset.depth = 1;
  // The rectangle is in fractions of the screen: x 0.5 and width 0.5 of 100 pixels give columns 50
  // to 99. Pixel (80, 10) is thus the inset's and (10, 10) is not. The higher depth draws later;
  // in the other order the full-screen red would cover the inset.
  inset.rect = {0.5f, 0, 0.5f, 1};
  w.step();
  // The reference is read again after the second step, so the texture object has to stay the same
  // one between frames.
  auto& screen = engine::RenderSystem::of(w.world()).screenTexture();
  EXPECT_EQ(screen.width(), 100);
  EXPECT_EQ(screen.getPixel(10, 10), Color32(255, 0, 0));
  EXPECT_EQ(screen.getPixel(80, 10), Color32(0, 255, 0));
  // A screen camera that clears nothing keeps its own last image.
  inset.clearFlags = CameraClearFlags::nothing;
  // White must not show up, since nothing is cleared with it. The back camera fills the whole
  // screen with red each frame, so green here comes from the inset's kept image and not from a
  // screen left untouched.
  inset.backgroundColor = engine::Color::white();
  w.step();
  EXPECT_EQ(screen.getPixel(80, 10), Color32(0, 255, 0));
}

// Records what a backend is handed, to check the draw lists a window renderer would walk.
class RecordingBackend : public engine::HeadlessBackend {
 public:
  // One outer entry for each drawView call, holding object names in the order the view lists them.
  std::vector<std::vector<std::string>> opaque, transparent;
  std::size_t lights = 0;
  void drawView(const engine::RenderFrame& frame, const engine::CameraView& view,
                RenderTexture&) override {
    // Overwritten on each call, so it holds the count of the last view drawn.
    lights = frame.lights.size();
    // Both lists grow even when a view has nothing to draw, so the same index means the same view
    // in each.
    opaque.emplace_back();
    transparent.emplace_back();
    for (auto* r : view.opaque) opaque.back().push_back(r->gameObject().name);
    for (auto* r : view.transparent) transparent.back().push_back(r->gameObject().name);
  }
};

TEST_F(RenderSystemTest, BackendGetsOpaqueNearFirstAndTransparentFarFirst) {
  makeCamera();
  auto glass = std::make_shared<engine::Material>(engine::Shader::find("Transparent"));
  // Created at depths 6, 2, 4, so neither creation order nor its reverse can pass for a sorted
  // list.
  for (float z : {6.0f, 2.0f, 4.0f})
    for (bool transparent : {false, true}) {
      auto& go = w.create((transparent ? "t" : "o") + std::to_string(static_cast<int>(z)));
      // One unit to either side of the view axis, so the opaque and the transparent sphere of a
      // pair are equally far from the camera.
      go.transform().setPosition({transparent ? 1.0f : -1.0f, 0, z});
      go.addComponent<engine::MeshFilter>().primitive = engine::PrimitiveType::sphere;
      auto& r = go.addComponent<engine::MeshRenderer>();
      if (transparent) r.setSharedMaterial(glass);
    }
  w.add<engine::Light>("lamp");
  w.add<engine::Light>("off").setEnabled(false);
  auto backend = std::make_unique<RecordingBackend>();
  // Taken before the move, which hands ownership to the render system; the pointer is good as long
  // as the system keeps this backend.
  auto* recorder = backend.get();
  engine::RenderSystem::of(w.world()).setBackend(std::move(backend));
  w.step();
  // Guards the [0] below: one camera and one step make one view.
  ASSERT_EQ(recorder->opaque.size(), 1u);
  EXPECT_EQ(recorder->opaque[0], (std::vector<std::string>{"o2", "o4", "o6"}));
  // Blending needs what lies behind to be drawn already, hence farthest first; opaque objects go
  // nearest first so that hidden pixels can be rejected early.
  EXPECT_EQ(recorder->transparent[0], (std::vector<std::string>{"t6", "t4", "t2"}));
  EXPECT_EQ(recorder->lights, 1u);
}

}  // namespace
