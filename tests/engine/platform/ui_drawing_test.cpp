/*
 * Builds small UI scenes, steps the world so that a frame is drawn, and reads pixels back to
 * compare them with the colours the layout should give. The fixture makes one overlay canvas, and
 * its element helper places rectangles on it by pixel corner, so the numbers in a test serve both
 * for layout and for pixel reads. Each pixel read follows a w.step() that comes after the change
 * it checks. The last test leaves the overlay canvas empty and builds a world canvas with a camera
 * of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"
#include "engine/ui/text.h"
#include "tests/engine/platform/gl_fixture.h"

namespace {

using casa::test::near;
using engine::Color;
using engine::Color32;
using engine::Vector2;

const Color32 black(0, 0, 0);

// An overlay canvas over the 160 x 120 screen, at scale 1: canvas units are pixels.
class UiDrawingTest : public casa::test::GlTest {
 protected:
  void SetUp() override {
    // gtest calls only the most derived SetUp, so the base one is called by hand, and before
    // anything is created in its world.
    GlTest::SetUp();
    canvasObject = &w.create("Canvas");
    canvasObject->addComponent<engine::Canvas>();
  }

  // An element with its bottom-left corner at `corner` pixels.
  template <class G>
  G& element(Vector2 corner, Vector2 size, engine::GameObject* parent = nullptr) {
    // Without a parent the element becomes a child of the overlay canvas, after the children
    // already there; the overlap test relies on that sibling order.
    auto& go = w.create("element", parent ? parent : canvasObject);
    auto& rt = go.addComponent<engine::RectTransform>();
    // With both anchors and the pivot at the lower left, the size delta is the plain size and the
    // anchored position is the corner. Corner (20, 20) with size (40, 40) covers pixels 20 to 59
    // on both axes.
    rt.setAnchors({0, 0}, {0, 0});
    rt.setPivot({0, 0});
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(corner);
    return go.addComponent<G>();
  }

  // The world owns the object; this pointer only serves as the default parent, so it must be set
  // before the first call of element.
  engine::GameObject* canvasObject = nullptr;
};

// A 40 x 40 white image at (20, 20); each case changes it and names pixels (relative to the
// image's corner) that show it and pixels that do not.
TEST_F(UiDrawingTest, ImagesFillsGroupsAndShadows) {
  struct Case {
    const char* label;
    // A plain function pointer: the lambdas below convert to it because they capture nothing, so a
    // case reaches all it needs through the image.
    void (*change)(engine::Image& image);
    Vector2 shown;
    Color32 shownColor;
    Vector2 hidden;  // shows the black screen
  };
  const Case cases[] = {
      {"simple", [](engine::Image&) {}, {2, 2}, Color32(255, 255, 255), {-2, -2}},
      {"its colour",
       [](engine::Image& i) { i.color = Color(1, 0.5f, 0); },
       {38, 38},
       Color32(255, 128, 0),
       {42, 20}},
      {"horizontal fill from the left",
       [](engine::Image& i) {
         i.imageType = engine::ImageType::filled;
         i.fillMethod = engine::FillMethod::horizontal;
         // Half of 40 pixels is 20, so x = 18 is lit and x = 22 is dark.
         i.fillAmount = 0.5f;
       },
       {18, 20},
       Color32(255, 255, 255),
       {22, 20}},
      {"vertical fill from the top",
       [](engine::Image& i) {
         i.imageType = engine::ImageType::filled;
         i.fillMethod = engine::FillMethod::vertical;
         // Origin 1 is the top edge for a vertical fill. A quarter of 40 is 10 pixels, so rows 30
         // to 39 are lit: 36 shows and 28 does not.
         i.fillOrigin = 1;
         i.fillAmount = 0.25f;
       },
       {20, 36},
       Color32(255, 255, 255),
       {20, 28}},
      {"a quarter of a radial fill clockwise from the bottom",
       [](engine::Image& i) {
         i.imageType = engine::ImageType::filled;
         i.fillMethod = engine::FillMethod::radial360;
         // The origin and direction stay at their defaults, bottom and clockwise, so the first
         // quarter sweeps the lower left quadrant: (10, 10) is lit and (30, 10) in the lower right
         // is not.
         i.fillAmount = 0.25f;
       },
       {10, 10},
       Color32(255, 255, 255),
       {30, 10}},
      {"canvas group alpha halves it",
       [](engine::Image& i) { i.gameObject().addComponent<engine::CanvasGroup>().alpha = 0.5f; },
       {20, 20},
       Color32(128, 128, 128),
       {-2, 20}},
      {"a shadow underneath",
       [](engine::Image& i) {
         auto& s = i.gameObject().addComponent<engine::Shadow>();
         s.effectColor = Color(0, 0, 1, 1);
         // Four pixels right and four down: the shadow covers x from 4 to 44 and y from -4 to 36.
         // (42, -2) is thus outside the image but in its shadow, while (-2, 42) is outside both.
         s.effectDistance = {4, -4};
       },
       {42, -2},
       Color32(0, 0, 255),
       {-2, 42}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto& image = element<engine::Image>({20, 20}, {40, 40});
    c.change(image);
    w.step();
    // Half intensity is 127.5 out of 255 and may be rounded either way, so the comparison allows a
    // difference of 4.
    EXPECT_TRUE(near(pixel(20 + static_cast<int>(c.shown.x), 20 + static_cast<int>(c.shown.y)),
                     c.shownColor, 4));
    EXPECT_TRUE(
        near(pixel(20 + static_cast<int>(c.hidden.x), 20 + static_cast<int>(c.hidden.y)), black));
    // All cases share one canvas and one place on it. An image left over from an earlier case
    // would light pixels that the next case expects to be black.
    w.world().destroy(image.gameObject());
    w.step();
  }
}

TEST_F(UiDrawingTest, LaterSiblingsDrawOnTopAndRawImagesShowTheirTexture) {
  std::string error;
  // Two texels side by side, red then green, so on an 80 pixel wide image the colour changes at x
  // = 40.
  const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255};
  auto texture = engine::Texture::fromRgba(2, 1, rgba, error);
  ASSERT_TRUE(texture) << error;
  // Point sampling keeps each half a pure colour. Blending between texels would mix some green
  // into x = 10, where u is 0.125, when the texture repeats.
  texture->filterMode = engine::FilterMode::point;
  auto& raw = element<engine::RawImage>({0, 0}, {80, 40});
  raw.texture = texture;
  // Covers x from 60 to 100, so x = 70 lies in both elements and shows which one is drawn last.
  element<engine::Image>({60, 0}, {40, 40}).color = Color(0, 0, 1);
  w.step();
  EXPECT_TRUE(near(pixel(10, 20), Color32(255, 0, 0)));
  EXPECT_TRUE(near(pixel(50, 20), Color32(0, 255, 0)));
  EXPECT_TRUE(near(pixel(70, 20), Color32(0, 0, 255))) << "the later sibling covers the raw image";
  // Pixel 10 of 80 was u = 0.125; with the rectangle starting at 0.5 it samples 0.625, which is
  // the green texel.
  raw.uvRect = {0.5f, 0, 1, 1};  // shifted by half: green first, then red again (repeat)
  w.step();
  EXPECT_TRUE(near(pixel(10, 20), Color32(0, 255, 0)));
}

TEST_F(UiDrawingTest, TextDrawsInsideItsRectWhereItsAlignmentPutsIt) {
  struct Case {
    engine::TextAnchor alignment;
    // Whether lit pixels are expected in the outermost 30 columns on each side. Centred text
    // reaches neither strip.
    bool inkLeft;
    bool inkRight;
  };
  const Case cases[] = {{engine::TextAnchor::middleLeft, true, false},
                        {engine::TextAnchor::middleRight, false, true},
                        {engine::TextAnchor::middleCenter, false, false}};
  // The label spans the whole screen width and rows 40 to 79, the same rows that inkIn scans.
  auto& label = element<engine::Text>({0, 40}, {160, 40});
  label.text = "Hola";
  label.fontSize = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    label.alignment = c.alignment;
    w.step();
    const auto p = screen();
    // Counts pixels in columns x0 up to but not including x1 whose red is above half, so faint
    // smoothed glyph edges do not count as ink.
    auto inkIn = [&](int x0, int x1) {
      int lit = 0;
      for (int y = 40; y < 80; ++y)
        for (int x = x0; x < x1; ++x) lit += p[static_cast<std::size_t>(y) * width + x].r > 128;
      return lit;
    };
    EXPECT_EQ(inkIn(0, 30) > 0, c.inkLeft);
    EXPECT_EQ(inkIn(130, 160) > 0, c.inkRight);
    // The centred case expects no ink on either side, which a label that draws nothing would also
    // satisfy; this total rules that out.
    EXPECT_GT(inkIn(0, 160), 20) << "some glyphs drawn";
  }
  // The last case left the text centred on (80, 60), so that pixel is read once the string is
  // empty.
  label.text = "";
  w.step();
  EXPECT_TRUE(near(pixel(80, 60), black));
}

// A world canvas sits in the scene: it is seen through its camera, behind nearer geometry.
TEST_F(UiDrawingTest, WorldCanvasesDrawInTheirCameraView) {
  auto& cam = camera({0, 0, -5}, Color::black());
  auto& go = w.create("world canvas");
  auto& canvas = go.addComponent<engine::Canvas>();
  canvas.renderMode = engine::RenderMode::world;
  canvas.worldCamera = engine::Ref<engine::Camera>(cam);
  go.transform().setPosition({0, 0, 0});  // the pose after the mode, as the canvas asks
  auto& rt = engine::RectTransform::of(go);
  // 200 units at the scale of 0.01 set below make a canvas 2 m wide and high.
  rt.setSizeDelta({200, 200});
  go.transform().setLocalScale({0.01f, 0.01f, 0.01f});
  auto& panel = w.create("panel", &go);
  engine::RectTransform::of(panel).stretchToParent();
  panel.addComponent<engine::Image>().color = Color(1, 1, 0);
  w.step();
  EXPECT_TRUE(near(centre(), Color32(255, 255, 0)));
  EXPECT_TRUE(near(pixel(2, 2), black)) << "2 m wide at 5 m leaves the edges dark";
  // The camera is at z = -5, so the box centre is 4 m away and the canvas 5 m.
  shape(engine::PrimitiveType::box, Color::red(), {0, 0, -1});
  w.step();
  EXPECT_TRUE(near(centre(), Color32(255, 0, 0))) << "the nearer box hides the canvas";
}

}  // namespace
