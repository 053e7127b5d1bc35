/*
 * Checks how cameras convert between world, viewport and screen points and rays, and how a world
 * picks its main camera and orders the live ones. Nothing is drawn: the tests set poses, lenses
 * and viewports in a headless world and compare numbers. gtest builds the fixture anew for each
 * test, so cameras and screen sizes do not carry over. The expected screen centre of (640, 360)
 * relies on the screen size the world starts with.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Camera;
using engine::Vector2;
using engine::Vector3;

class CameraTest : public ::testing::Test {
 protected:
  Camera& camera(const std::string& name = "cam") { return w.add<Camera>(name); }
  casa::test::HeadlessWorld w;
};

// Compares the length of the difference. A NaN in either vector makes the comparison false, so a
// broken conversion cannot pass as close.
bool near(Vector3 a, Vector3 b, float tolerance = 1e-3f) { return (a - b).magnitude() < tolerance; }

TEST_F(CameraTest, WorldToScreenInFrontLandsOnScreenAndBehindIsReportedBehind) {
  Camera& cam = camera();
  // Without rotation the camera looks along +z, so the depth of a point is its z + 10: a point at
  // z = 5 has depth 15, and one at z = -20 has depth -10.
  cam.transform().setPosition({0, 1, -10});
  struct Case {
    Vector3 point;
    bool onScreen;
  };
  const Case cases[] = {
      {{0, 1, 0}, true},       // straight ahead: the centre
      {{3, 2, 5}, true},       // off-centre, still in view
      {{0, 1, -20}, false},    // straight behind
      {{40, 1, -9}, false},    // in front by 1 m but far outside the view
      {{0, 1, -10.5f}, false}  // just behind the lens
  };
  const auto& screen = engine::Screen::of(w.world());
  for (const auto& c : cases) {
    const Vector3 s = cam.worldToScreenPoint(c.point);
    // The sign of z has to be part of the test: a point straight behind lies on the view axis, so
    // its x and y alone could still fall on the screen. The upper edges are exclusive.
    const bool inside =
        s.z > 0 && s.x >= 0 && s.x < screen.width() && s.y >= 0 && s.y < screen.height();
    EXPECT_EQ(inside, c.onScreen) << c.point.x << "," << c.point.y << "," << c.point.z;
    EXPECT_NEAR(s.z, c.point.z + 10, 1e-4f) << "z is the depth in front of the camera";
  }
  const Vector3 centre = cam.worldToScreenPoint({0, 1, 0});
  EXPECT_NEAR(centre.x, 640, 1e-3f);
  EXPECT_NEAR(centre.y, 360, 1e-3f);
  // One unit right and one up must raise both x and y, which fixes the screen origin at the lower
  // left.
  const Vector3 upRight = cam.worldToScreenPoint({1, 2, 0});
  EXPECT_GT(upRight.x, 640);
  EXPECT_GT(upRight.y, 360);
}

// Every conversion must undo its partner, whatever the pose, lens and viewport.
TEST_F(CameraTest, ConversionsRoundTripUnderPoseViewportAndTarget) {
  struct Case {
    bool orthographic;
    engine::Rect rect;
    int targetWidth;  // 0: the screen
  };
  // In turn: the full screen in perspective, a viewport in the right half, an orthographic lens,
  // and a 256 x 128 render target in place of the screen.
  const Case cases[] = {{false, {0, 0, 1, 1}, 0},
                        {false, {0.5f, 0.25f, 0.5f, 0.5f}, 0},
                        {true, {0, 0, 1, 1}, 0},
                        {false, {0, 0, 1, 1}, 256}};
  for (const auto& c : cases) {
    // Cameras of earlier cases stay in the world; they do not matter here because each conversion
    // is called on its own camera.
    Camera& cam = camera();
    cam.orthographic = c.orthographic;
    cam.rect = c.rect;
    if (c.targetWidth)
      cam.targetTexture = std::make_shared<engine::RenderTexture>(c.targetWidth, 128);
    cam.transform().setPosition({2, 3, -4});
    cam.transform().setEulerAngles({20, 35, 10});
    for (const Vector3 p : {Vector3(1, 2, 3), Vector3(-2, 4, 6), Vector3(2.5f, 3, 1)}) {
      // s.z keeps the depth, without which screenToWorldPoint could not tell which point along the
      // line of sight was meant.
      const Vector3 s = cam.worldToScreenPoint(p);
      ASSERT_GT(s.z, 0);
      EXPECT_TRUE(near(cam.screenToWorldPoint(s), p)) << "ortho " << c.orthographic;
      // The ray gets only x and y, so the depth is lost. The test recovers it by projecting the
      // point onto the unit direction, which gives the distance along the ray.
      const engine::Ray ray = cam.screenPointToRay(Vector2(s.x, s.y));
      EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-5f);
      // The point lies on the ray.
      const float along = Vector3::dot(p - ray.origin, ray.direction);
      EXPECT_GT(along, 0);
      EXPECT_TRUE(near(ray.getPoint(along), p));
    }
    const Vector3 s = cam.viewportToScreenPoint({1, 1, 5});
    EXPECT_TRUE(near(cam.screenToViewportPoint(s), {1, 1, 5}));
  }
}

TEST_F(CameraTest, PixelSizeFollowsViewportTargetAndScreen) {
  Camera& cam = camera();
  engine::Screen::of(w.world()).setSize(800, 600);
  // On an 800 x 600 screen this starts at x = 400 and is 400 wide; the height of 2 is cut to 1,
  // giving 600.
  cam.rect = {0.5f, 0, 0.5f, 2};  // overhangs the top: clipped
  EXPECT_EQ(cam.pixelWidth(), 400);
  EXPECT_EQ(cam.pixelHeight(), 600);
  EXPECT_FLOAT_EQ(cam.pixelRect().x, 400);
  // The target replaces the screen as the base: half of 64 is 32, and the full height is 32.
  cam.targetTexture = std::make_shared<engine::RenderTexture>(64, 32);
  EXPECT_EQ(cam.pixelWidth(), 32);
  EXPECT_EQ(cam.pixelHeight(), 32);
  // A size with a zero side is refused as a whole, with a warning, and the earlier 800 stays.
  engine::Screen::of(w.world()).setSize(0, 10);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::warning, "refused"));
  EXPECT_EQ(engine::Screen::of(w.world()).width(), 800);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  EXPECT_EQ(Camera::main(w.world()), nullptr);
  Camera& untagged = camera("untagged");
  EXPECT_EQ(Camera::main(w.world()), nullptr);
  Camera& off = camera("off");
  off.gameObject().tag = Camera::mainCameraTag;
  off.setEnabled(false);
  Camera& hidden = camera("hidden");
  hidden.gameObject().tag = Camera::mainCameraTag;
  hidden.gameObject().setActive(false);
  Camera& second = camera("second");
  second.gameObject().tag = Camera::mainCameraTag;
  Camera& third = camera("third");
  third.gameObject().tag = Camera::mainCameraTag;
  // off and hidden were created earlier but are disabled or inactive; of the two that qualify, the
  // one created first wins.
  EXPECT_EQ(Camera::main(w.world()), &second);
  // off is older than second, so enabling it must change the answer at the next call.
  off.setEnabled(true);
  EXPECT_EQ(Camera::main(w.world()), &off);
  (void)untagged;
}

TEST_F(CameraTest, AllCamerasAreTheLiveOnesByDepth) {
  Camera& a = camera("a");
  Camera& b = camera("b");
  Camera& c = camera("c");
  a.depth = 2;
  b.depth = -1;
  c.depth = 2;
  // Lower depth comes first; a and c tie at 2 and keep their creation order.
  EXPECT_EQ(Camera::allCameras(w.world()), (std::vector<Camera*>{&b, &a, &c}));
  a.setEnabled(false);
  b.gameObject().setActive(false);
  EXPECT_EQ(Camera::allCameras(w.world()), (std::vector<Camera*>{&c}));
  w.world().destroy(c.gameObject());
  // The step lets the world complete the destruction before the list is read again.
  w.step();
  EXPECT_TRUE(Camera::allCameras(w.world()).empty());
}

// Scene data may hold a zero or negative lens; conversions stay finite.
TEST_F(CameraTest, NonsenseLensValuesStayFinite) {
  Camera& cam = camera();
  // A zero angle has a zero tangent and an empty viewport has zero size, and a plain projection
  // divides by both. The far plane also lies before the near one.
  cam.fieldOfView = 0;
  cam.nearClipPlane = -1;
  cam.farClipPlane = -5;
  cam.rect = {0, 0, 0, 0};
  const Vector3 s = cam.worldToScreenPoint({0, 0, 5});
  const engine::Ray r = cam.screenPointToRay({1, 1});
  for (float v : {s.x, s.y, s.z, r.direction.x, r.origin.z}) EXPECT_TRUE(std::isfinite(v));
}

}  // namespace
