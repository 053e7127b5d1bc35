/*
 * Draws small scenes with the OpenGL renderer and checks single pixels of the result against
 * colours worked out by hand or by the engine's own settings. A test builds cameras and shapes
 * through the fixture, w.step() draws a frame, and pixel() or centre() reads it back. The
 * table-driven tests keep the same objects for all their cases, so the loop has to set again
 * whatever a case may have changed, or one case would colour the next.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "tests/engine/platform/gl_fixture.h"

namespace {

using casa::test::near;
using engine::CameraClearFlags;
using engine::Color;
using engine::Color32;
using engine::PrimitiveType;
using engine::Vector3;

// Blue is also the fixture's default camera background, so a blue pixel usually means that nothing
// was drawn there.
const Color32 blue(0, 0, 255), red(255, 0, 0), green(0, 255, 0), black(0, 0, 0);

class GlBackendTest : public casa::test::GlTest {};

// Frame one draws a one-sided quad in front of the camera; frame two moves it away and changes
// one thing.
TEST_F(GlBackendTest, ClearFlagsMasksAndMirroring) {
  // The two centre colours are those expected after frame one and after frame two. With "clear
  // nothing", frame one leaves a red centre, the quad moves away, and red must remain because
  // nothing wiped it; with a solid colour clear the same pixel turns blue.
  struct Case {
    const char* label;
    CameraClearFlags secondClear;
    bool moveAway;
    int layer;      // of the box
    Vector3 scale;  // of the box
    Color32 firstCentre;
    Color32 secondCentre;
  };
  const Case cases[] = {
      {"solid colour clears", CameraClearFlags::solidColor, true, 0, {1, 1, 1}, red, blue},
      {"clear nothing keeps the last image",
       CameraClearFlags::nothing,
       true,
       0,
       {1, 1, 1},
       red,
       red},
      {"depth only keeps the colour", CameraClearFlags::depth, true, 0, {1, 1, 1}, red, red},
      {"a layer outside the culling mask",
       CameraClearFlags::solidColor,
       false,
       3,
       {1, 1, 1},
       blue,
       blue},
      {"a mirrored box still shows its fronts",
       CameraClearFlags::solidColor,
       false,
       0,
       {-1, 1, 1},
       red,
       red},
  };
  auto& cam = camera();
  // All layers but number 3 are visible, so the case that puts the quad on layer 3 sees the
  // background in both frames.
  cam.cullingMask = ~(1 << 3);
  auto& box = shape(PrimitiveType::quad, Color::red());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Frame one starts from a full clear in every case, as the image and the clear flags of the
    // previous case are still in place.
    cam.clearFlags = CameraClearFlags::solidColor;
    box.transform().setPosition({0, 0, 0});
    box.gameObject().setLayer(c.layer);
    // A scale of -1 in x reverses the winding of the triangles. Unless the renderer turns its
    // culling round to match, the one-sided quad would vanish and leave blue.
    box.transform().setLocalScale(c.scale);
    w.step();
    EXPECT_TRUE(near(centre(), c.firstCentre));
    cam.clearFlags = c.secondClear;
    // The camera sees about 2.9 m up and down at this distance, so 50 m up is well out of view.
    if (c.moveAway) box.transform().setPosition({0, 50, 0});
    w.step();
    EXPECT_TRUE(near(centre(), c.secondCentre));
  }
}

TEST_F(GlBackendTest, CamerasDrawByDepthIntoTheirViewports) {
  auto& back = camera();
  back.depth = 0;
  auto& right = camera({0, 0, -5}, Color::red());
  // The greater depth draws later. Its viewport is the right half, pixels 80 to 159; if its clear
  // spilled outside that, the pixel at x = 10 would turn red too.
  right.depth = 1;
  right.rect = {0.5f, 0.0f, 0.5f, 1.0f};
  w.step();
  EXPECT_TRUE(near(pixel(10, 60), blue));
  EXPECT_TRUE(near(pixel(150, 60), red));
}

// A quad filling the middle of the view, textured with a 2 x 1 texture: red left, green right.
TEST_F(GlBackendTest, MainTextureOffsetScaleAndEmission) {
  struct Case {
    const char* label;
    engine::Vector2 offset;
    engine::Vector2 scale;
    Color color;
    Color emission;
    Color32 atQuarter;  // a quarter of the quad's width from its left edge
    Color32 atThreeQuarters;
  };
  // The colour at u is the texel at u * scale + offset, times the tint, plus the emission. Offset
  // by half, 0.25 reads 0.75 (green) and 0.75 reads 1.25, which wraps to 0.25 (red). Scaled by
  // half, the two points read 0.125 and 0.375, both in the red texel. The tint halves red to 128
  // and leaves green alone; blue emission is added on top of either texel.
  const Case cases[] = {
      {"as it is", {0, 0}, {1, 1}, Color::white(), Color::black(), red, green},
      {"offset by half", {0.5f, 0}, {1, 1}, Color::white(), Color::black(), green, red},
      {"scaled by half", {0, 0}, {0.5f, 1}, Color::white(), Color::black(), red, red},
      {"tinted", {0, 0}, {1, 1}, Color(0.5f, 1, 1), Color::black(), Color32(128, 0, 0), green},
      {"emission on top",
       {0, 0},
       {1, 1},
       Color::white(),
       Color(0, 0, 1),
       Color32(255, 0, 255),
       Color32(0, 255, 255)},
  };
  std::string error;
  const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255};
  auto texture = engine::Texture::fromRgba(2, 1, rgba, error);
  ASSERT_TRUE(texture) << error;
  // Bilinear filtering would blend the two texels: at u = 0.375, which the scaled case reads, a
  // quarter of green would show in the red.
  texture->filterMode = engine::FilterMode::point;
  camera();
  auto& quad = shape(PrimitiveType::quad, Color::white());
  quad.transform().setLocalScale({4, 4, 1});
  // 4 m at 5 m with a 60 degree view: the quad spans this many pixels across.
  const float span = 4.0f / (2.0f * 5.0f * std::tan(30.0f * 3.14159265f / 180.0f)) * height;
  // The field of view is vertical, so the span is taken from the height: 4 / 5.77 * 120 is about
  // 83 pixels, which puts the left edge at 38. The samples then fall on x = 56 and x = 102, well
  // clear of the seam between the texels at 80.
  const int left = static_cast<int>(width / 2 - span / 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The material is kept from case to case, so offset, scale, tint and emission are all written
    // each time, including those a case leaves at their defaults.
    auto m = quad.sharedMaterial();
    m->setMainTexture(texture);
    m->setMainTextureOffset(c.offset);
    m->setMainTextureScale(c.scale);
    m->setColor(c.color);
    m->setColor("_EmissionColor", c.emission);
    w.step();
    EXPECT_TRUE(near(pixel(left + static_cast<int>(span * 0.25f) - 2, height / 2), c.atQuarter));
    EXPECT_TRUE(
        near(pixel(left + static_cast<int>(span * 0.75f) + 2, height / 2), c.atThreeQuarters));
  }
}

TEST_F(GlBackendTest, RendererInstancesAndTransparency) {
  auto& cam = camera();
  auto& a = shape(PrimitiveType::box, Color::red(), {-1.5f, 0, 0});
  auto& b = shape(PrimitiveType::box, Color::red(), {1.5f, 0, 0});
  b.setSharedMaterial(a.sharedMaterial());
  // material() gives b a copy of its own at this point. If it handed back the shared one, a would
  // turn green as well.
  b.material()->setColor(Color::green());
  auto& glass =
      shape(PrimitiveType::quad, Color(1, 1, 1, 0.5f), {0, 1.5f, -1}, "Unlit/Transparent");
  w.step();
  // Finds the pixel where a world point lands, so the expectations needn't repeat the projection.
  // The point has to be on screen, as pixel() doesn't check x against the width.
  auto at = [&](Vector3 p) {
    const Vector3 s = cam.worldToScreenPoint(p);
    return pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  EXPECT_TRUE(near(at(a.transform().position()), red)) << "the shared material is untouched";
  EXPECT_TRUE(near(at(b.transform().position()), green)) << "b's own copy";
  // Half white over the blue background: 0.5 * 255 is 128 in red and green, while blue stays 255.
  // Neither box lies behind the glass.
  EXPECT_TRUE(near(at(glass.transform().position()), Color32(128, 128, 255), 4));
}

// A white floor seen from above; the light is the only light.
TEST_F(GlBackendTest, LightsReachAsFarAsTheirRangeAndCone) {
  struct Case {
    const char* label;
    engine::LightType type;
    Vector3 position;
    Vector3 euler;
    float range;
    int cullingMask;
    float litAt;   // metres from the middle that are lit...
    float darkAt;  // ...and that stay dark (negative: not checked)
  };
  // The point light hangs 1 m up: a spot 1 m out is 1.41 m from it, within the range of 3, and one
  // 4 m out is 4.12 m away. Under the spot light, 0.5 m at a height of 4 is 7 degrees off its axis
  // and 2.5 m is 32 degrees, outside a 30 degree cone. The directional light has range 0 and must
  // still light the floor at 4 m. Mask ~1 leaves out layer 0, the floor's.
  const Case cases[] = {
      {"point light within range", engine::LightType::point, {0, 1, 0}, {0, 0, 0}, 3, -1, 1, 4},
      {"spot light inside its cone",
       engine::LightType::spot,
       {0, 4, 0},
       {90, 0, 0},
       10,
       -1,
       0.5f,
       2.5f},
      {"directional light from above",
       engine::LightType::directional,
       {},
       {90, 0, 0},
       0,
       -1,
       4,
       -1},
      {"directional light from below",
       engine::LightType::directional,
       {},
       {-90, 0, 0},
       0,
       -1,
       -1,
       0},
      {"a light that leaves the layer out", engine::LightType::point, {0, 1, 0}, {}, 3, ~1, -1, 0},
  };
  auto& cam = camera({0, 10, 0}, Color::black());
  // Pitched by 90 degrees the camera looks straight down from 10 m, so points along x up to the 4
  // m used below are within view.
  cam.transform().setEulerAngles({90, 0, 0});
  // The fixture's default shader ignores lights, so the floor asks for a lit one.
  auto& floor = shape(PrimitiveType::plane, Color::white(), {}, "Standard");
  auto& light = w.add<engine::Light>("light");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    light.lightType = c.type;
    light.transform().setPosition(c.position);
    light.transform().setEulerAngles(c.euler);
    light.range = c.range;
    light.spotAngle = 30;
    light.cullingMask = c.cullingMask;
    w.step();
    // The floor is white, so the red channel alone can stand for brightness. The fixture sets the
    // ambient light to black, which is why a dark spot can be held below 8.
    auto brightness = [&](float metres) {
      const Vector3 s = cam.worldToScreenPoint({metres, 0, 0});
      return static_cast<int>(pixel(static_cast<int>(s.x), static_cast<int>(s.y)).r);
    };
    if (c.litAt >= 0) {
      EXPECT_GT(brightness(c.litAt), 60);
    }
    if (c.darkAt >= 0) {
      EXPECT_LT(brightness(c.darkAt), 8);
    }
  }
  (void)floor;
}

TEST_F(GlBackendTest, FogBlendsByDistanceLikeTheSettingsSay) {
  struct Case {
    const char* label;
    bool fog;
    engine::FogMode mode;
    float distance;
  };
  const Case cases[] = {
      {"fog off", false, engine::FogMode::linear, 6},
      {"linear, half way", true, engine::FogMode::linear, 6},
      {"linear, past the end", true, engine::FogMode::linear, 12},
      {"exponential", true, engine::FogMode::exponential, 6},
      {"exponential squared", true, engine::FogMode::exponentialSquared, 6},
  };
  auto& settings = engine::RenderSettings::of(w.world());
  settings.fogColor = Color(0, 0, 1);
  settings.fogStartDistance = 2;
  settings.fogEndDistance = 10;
  settings.fogDensity = 0.15f;
  // The black background differs from both the red quad and the blue fog, so a quad that failed to
  // draw can't pass for a fogged one.
  auto& cam = camera({0, 0, 0}, Color::black());
  cam.farClipPlane = 50;
  auto& quad = shape(PrimitiveType::quad, Color::red());
  quad.transform().setLocalScale({10, 10, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    settings.fog = c.fog;
    settings.fogMode = c.mode;
    quad.transform().setPosition({0, 0, c.distance});
    w.step();
    // The expected colour comes from the engine's own fogFactor, so this checks that the shader
    // agrees with it. The factor is the share of the quad's colour left: linear fog from 2 to 10
    // gives 0.5 at 6 m, hence (128, 0, 128).
    const float f = settings.fogFactor(c.distance);
    EXPECT_TRUE(near(centre(), Color32(Color(f, 0, 1 - f)), 4)) << "fog factor " << f;
  }
}

TEST_F(GlBackendTest, RenderTextureImageShowsOnAScreen) {
  auto target = std::make_shared<engine::RenderTexture>(32, 32);
  auto& feed = camera({0, 0, -5}, Color::green());
  feed.targetTexture = target;
  // The feed has to be drawn before the camera that shows it, since only one frame is stepped and
  // the screen must already have an image to sample.
  feed.depth = -1;
  feed.cullingMask = 1;  // the box, not the screen
  shape(PrimitiveType::box, Color::red(), {0, 0, 0});
  auto& main = camera({0, 20, -5}, Color::black());
  // Layer 4 holds the screen alone, so the main camera can't see the box and the feed can't see
  // the screen that displays its own target.
  main.cullingMask = 1 << 4;
  auto& screenQuad = shape(PrimitiveType::quad, Color::white(), {0, 20, 0});
  screenQuad.gameObject().setLayer(4);
  screenQuad.transform().setLocalScale({5, 5, 1});
  screenQuad.sharedMaterial()->setMainTexture(target);
  w.step();
  EXPECT_TRUE(near(centre(), red)) << "the feed's box in the middle of the screen";
  // The screen is about 104 pixels wide here and the box in its picture covers some 20 of them, so
  // 20 pixels left and up from the middle lands on the feed's background but still on the screen.
  EXPECT_TRUE(near(pixel(width / 2 - 20, height / 2 + 20), green)) << "the feed's background";
  const auto image = renderer->readPixels(*target);
  ASSERT_EQ(image.size(), 32u * 32u);
  EXPECT_TRUE(near(image[16 * 32 + 16], red));
  EXPECT_TRUE(near(image[0], green));
}

// Hooks into the camera it is attached to: hasRenderImage asks for the hook, and onRenderImage has
// to fill the target from the source. With a null material the blit is a plain copy.
class Effect : public engine::Behaviour {
  CASA_TYPE(Effect, engine::Behaviour)
 public:
  std::shared_ptr<engine::Material> material;
  bool hasRenderImage() const override { return true; }
  void onRenderImage(engine::RenderTexture& source, engine::RenderTexture& target) override {
    engine::Graphics::blit(source, target, material);
  }
};
CASA_REFLECT(Effect, "test.Effect") {}

TEST_F(GlBackendTest, ImageEffectsBlitThroughShadersFoundByName) {
  // Registers a name with no shader file behind it, so find() succeeds and the trouble only shows
  // when the blit tries to use it.
  engine::Shader::add(
      {"Test/NoSuchFile", engine::Shader::geometryQueue, engine::BlendMode::opaque, false});
  struct Case {
    const char* label;
    const char* shader;  // null: no material
    Color32 centre;
    bool logsError;
  };
  // Full grayscale turns pure red into 0.299 * 255, about 76, in all channels. The tint multiplies
  // red by 0.5, which gives 128.
  const Case cases[] = {
      {"a plain copy", nullptr, red, false},
      {"grayscale", "ImageEffects/Grayscale", Color32(76, 76, 76), false},
      {"tint", "ImageEffects/Tint", Color32(128, 0, 0), false},
      {"a name without a shader file copies", "Test/NoSuchFile", red, true},
  };
  auto& cam = camera();
  auto& effect = cam.gameObject().addComponent<Effect>();
  shape(PrimitiveType::box, Color::red());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    effect.material = nullptr;
    if (c.shader) {
      effect.material = std::make_shared<engine::Material>(engine::Shader::find(c.shader));
      effect.material->setFloat("_Amount", 1.0f);
      effect.material->setColor("_Color", Color(0.5f, 1, 1));
      effect.material->setColor("_FadeColor", Color(0, 0, 0, 0));
    }
    // Errors from an earlier case would otherwise still be in the log and count against this one.
    w.log().clear();
    w.step();
    EXPECT_TRUE(near(centre(), c.centre, 4));
    EXPECT_EQ(w.log().contains(engine::LogLevel::error, "is not usable"), c.logsError)
        << w.log().dump();
  }
}

}  // namespace
