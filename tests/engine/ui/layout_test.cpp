/*
 * Checks how rect transforms and canvases turn anchors, pivots, sizes and scale into screen
 * rectangles, and how screen points map back through a camera or without one. Each UI test builds
 * its own UiWorld, so no layout state carries over between cases. Where a test changes the screen
 * size or the canvas scaling, it steps the world before reading results. Expected rectangles are
 * worked out by hand in screen pixels with y pointing up.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_space.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/ui_fixture.h"

namespace {

using casa::test::UiWorld;
using engine::Rect;
using engine::RectTransform;
using engine::UiSpace;
using engine::Vector2;
using engine::Vector3;

// Compares with a tolerance of a thousandth of a unit, because the rectangles come out of float
// arithmetic with scales such as 1.2.
void expectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
  EXPECT_NEAR(got.width, want.width, 1e-3f);
  EXPECT_NEAR(got.height, want.height, 1e-3f);
}

// Screen rects on an 800 x 600 overlay at scale 1, inside a 400 x 200 panel centred on it
// (screen 200..600 x 200..400).
TEST(RectLayout, AnchorsPivotAndSizeResolveToScreenRects) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect screen;
  };
  // The panel's centre is (400, 300), so the first case puts the pivot at (410, 300) and its rect
  // starts at 410 - 50 = 360 and 300 - 25 = 275. For the corner case the pivot is (600 - 5, 400 -
  // 5), less the full size. With stretched anchors the size is added to the parent's: 400 - 20 =
  // 380 wide.
  const std::vector<Case> cases = {
      {"centred point",
       {.5f, .5f},
       {.5f, .5f},
       {.5f, .5f},
       {10, 0},
       {100, 50},
       {360, 275, 100, 50}},
      {"top-right corner, pivot on it",
       {1, 1},
       {1, 1},
       {1, 1},
       {-5, -5},
       {40, 20},
       {555, 375, 40, 20}},
      {"stretched with an inset",
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {-20, -20},
       {210, 210, 380, 180}},
      {"bottom strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {0, 30}, {200, 210, 400, 30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld ui;
    auto& panel = ui.box("panel", {0, 0}, {400, 200});
    auto& go = ui.w.create("element", &panel);
    auto& rt = go.addComponent<RectTransform>();
    rt.setAnchors(c.anchorMin, c.anchorMax);
    rt.setPivot(c.pivot);
    rt.setSizeDelta(c.size);
    rt.setAnchoredPosition(c.position);
    expectRect(UiSpace::screenRect(rt, nullptr), c.screen);
    // The pivot may lie exactly on an edge, so the probe is moved inwards: pivot 1 moves it by
    // -0.5, pivot 0 by +0.5, and pivot 0.5 leaves it in place.
    const Vector3 pivot = rt.transform().position();
    EXPECT_TRUE(UiSpace::rectangleContainsScreenPoint(
        rt, {pivot.x + 0.5f - c.pivot.x, pivot.y + 0.5f - c.pivot.y}, nullptr));
  }
}

TEST(RectLayout, CanvasScalesWithTheScreen) {
  struct Case {
    const char* name;
    int width, height;
    float match;
    float scale;
  };
  // With the 800 x 600 reference, 1280 x 720 gives ratios of 1.6 by width and 1.2 by height. Match
  // 0.5 takes their geometric mean, sqrt(1.6 * 1.2) = 1.38564, not the plain average 1.4.
  const std::vector<Case> cases = {
      {"twice the reference", 1600, 1200, 0.0f, 2.0f},
      {"wide screen matched by width", 1280, 720, 0.0f, 1.6f},
      {"wide screen matched by height", 1280, 720, 1.0f, 1.2f},
      {"half way, on a log scale", 1280, 720, 0.5f, 1.38564f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld ui;
    ui.canvas->scaleMode = engine::CanvasScaleMode::scaleWithScreenSize;
    ui.canvas->matchWidthOrHeight = c.match;
    engine::Screen::of(ui.world()).setSize(c.width, c.height);
    auto& corner = ui.box("corner", {0, 0}, {100, 100});
    auto& rt = *corner.getComponent<RectTransform>();
    rt.setAnchors({0, 0}, {0, 0});
    rt.setPivot({0, 0});
    ui.w.step();
    EXPECT_NEAR(ui.canvas->effectiveScaleFactor(), c.scale, 1e-4f);
    expectRect(UiSpace::screenRect(rt, nullptr), {0, 0, 100 * c.scale, 100 * c.scale});
    // The canvas's own rect is in canvas units around its centre: 1280 x 720 at scale 1.6 is 800 x
    // 450, starting at (-400, -225).
    expectRect(RectTransform::of(*ui.canvasObject).rect(),
               Rect(-c.width / c.scale / 2, -c.height / c.scale / 2, c.width / c.scale,
                    c.height / c.scale));
  }
}

TEST(RectLayout, BadReferenceResolutionFallsBackToScaleOne) {
  UiWorld ui;
  ui.canvas->scaleMode = engine::CanvasScaleMode::scaleWithScreenSize;
  ui.canvas->referenceResolution = {0, 600};
  // Two steps but one warning expected below: the bad value must not be reported again on each
  // frame.
  ui.w.step(2);
  EXPECT_FLOAT_EQ(ui.canvas->effectiveScaleFactor(), 1.0f);
  EXPECT_EQ(ui.w.log().count(engine::LogLevel::warning), 1);
  EXPECT_TRUE(ui.w.log().contains("reference resolution"));
}

TEST(RectLayout, TransformWritesMoveTheAnchoredPositionAndResizeKeepsAnchors) {
  UiWorld ui;
  auto& knob = ui.box("knob", {0, 0}, {20, 20});
  auto& rt = *knob.getComponent<RectTransform>();
  // The anchor is the bottom-right corner, (800, 0) on this screen, so an offset of (-50, 50)
  // lands on (750, 50).
  rt.setAnchors({1, 0}, {1, 0});
  rt.setAnchoredPosition({-50, 50});
  EXPECT_EQ(Vector2(rt.transform().position()), Vector2(750, 50));

  // Writing the position must work back to an offset from the anchor: 700 - 800 = -100 and 80 - 0
  // = 80.
  knob.transform().setPosition({700, 80, 0});  // a script drags it in screen pixels
  EXPECT_EQ(rt.anchoredPosition(), Vector2(-100, 80));

  // The corner moves to (1000, 0) while the stored offset stays, which gives 1000 - 100 = 900.
  engine::Screen::of(ui.world()).setSize(1000, 500);
  ui.w.step();
  EXPECT_EQ(Vector2(rt.transform().position()), Vector2(900, 80)) << "still 100 left of the edge";
  EXPECT_EQ(rt.anchoredPosition(), Vector2(-100, 80));
}

TEST(RectLayout, WorldCanvasThroughTheCamera) {
  UiWorld ui;
  auto& cameraObject = ui.w.create("Camera");
  cameraObject.tag = engine::Camera::mainCameraTag;
  auto& camera = cameraObject.addComponent<engine::Camera>();

  auto& board = ui.w.create("Board");
  auto& canvas = board.addComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::world;
  board.transform().setPosition({0, 0, 10});
  // One canvas unit becomes a centimetre, so the 100 x 100 target below is 1 m square, 10 m in
  // front of the camera.
  board.transform().setLocalScale({0.01f, 0.01f, 0.01f});
  RectTransform::of(board).setSizeDelta({400, 200});  // 4 x 2 m
  auto& target = ui.box("target", {0, 0}, {100, 100}, &board);
  ui.log(target);

  EXPECT_EQ(canvas.eventCamera(), &camera) << "the main camera when none is set";
  ui.tap({400, 300});
  // Index 0 holds the enter event, which comes before the press.
  EXPECT_EQ(ui.events.at(1), "target:down");

  Vector2 local;
  ASSERT_TRUE(UiSpace::screenPointToLocalPointInRectangle(*target.getComponent<RectTransform>(),
                                                          {400, 300}, &camera, local));
  EXPECT_NEAR(local.x, 0, 1e-3f);
  EXPECT_NEAR(local.y, 0, 1e-3f);
  const Vector3 onScreen = UiSpace::worldToScreenPoint(&camera, {0, 0, 10});
  EXPECT_NEAR(onScreen.x, 400, 1e-2f);
  // The z of a screen point is the depth in front of the camera, here the board's 10 m.
  EXPECT_NEAR(onScreen.z, 10, 1e-3f);

  camera.transform().setRotation(engine::Quaternion::euler(0, 180, 0));  // looks away
  Vector3 world;
  // With the board behind the camera the ray never meets its plane, so the call must report
  // failure, and the same tap must reach nothing.
  EXPECT_FALSE(UiSpace::screenPointToWorldPointInRectangle(*target.getComponent<RectTransform>(),
                                                           {400, 300}, &camera, world));
  ui.events.clear();
  ui.tap({400, 300});
  EXPECT_TRUE(ui.events.empty());
}

TEST(RectLayout, ScreenRayWithoutCameraRunsIntoTheScreen) {
  // Without a camera, as on an overlay canvas, screen pixels serve as world coordinates, so points
  // pass through unchanged and the ray runs along +z.
  const engine::Ray ray = UiSpace::screenPointToRay(nullptr, {12, 34});
  EXPECT_EQ(Vector2(ray.origin), Vector2(12, 34));
  EXPECT_EQ(ray.direction, Vector3::forward());
  EXPECT_EQ(UiSpace::worldToScreenPoint(nullptr, {1, 2, 3}), Vector3(1, 2, 3));
}

}  // namespace
