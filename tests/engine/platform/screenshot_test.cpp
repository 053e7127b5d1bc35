#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

struct Rgb {
  int r, g, b;
};

// The real casa renders content/scenes/test_render.json offscreen at 1280 x 720 (no display
// needed; Mesa's software rasteriser on CI) and the picture is read back from the PNG.
class ScreenshotTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Per process: CTest may run this program's tests side by side.
    const std::filesystem::path dir =
        std::filesystem::path(CASA_TEST_OUTPUT) / ("screenshot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    outputDir() = dir;
    const std::string png = (dir / "test_render.png").string();
    std::filesystem::remove(png);
    // casa opens a GL context too (see mesa_leaks.cpp); a sanitizer build must not fail it.
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 \"") + CASA_EXECUTABLE +
                                "\" --scene test_render --frames 30 --size 1280x720 --data-dir \"" +
                                (dir / "screenshot_data").string() + "\" --screenshot \"" + png +
                                "\" > \"" + (dir / "test_render.log").string() + "\" 2>&1";
    exitCode() = std::system(command.c_str());
    int w = 0, h = 0, channels = 0;
    image().reset(stbi_load(png.c_str(), &w, &h, &channels, 3));
    width() = w;
    height() = h;
  }

  // The picture and the log stay behind only when something failed.
  static void TearDownTestSuite() {
    const auto* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
    if (suite && suite->Passed()) std::filesystem::remove_all(outputDir());
  }

  void SetUp() override {
    ASSERT_EQ(exitCode(), 0) << "casa failed; see the log beside " << CASA_TEST_OUTPUT;
    ASSERT_TRUE(image()) << "no screenshot written";
    ASSERT_EQ(width(), 1280);
    ASSERT_EQ(height(), 720);
  }

  // x from the left, y from the top, as the picture stores it.
  static Rgb at(int x, int y) {
    const unsigned char* p = image().get() + (static_cast<std::size_t>(y) * width() + x) * 3;
    return {p[0], p[1], p[2]};
  }

  static std::filesystem::path& outputDir() {
    static std::filesystem::path d;
    return d;
  }
  static int& exitCode() {
    static int c = -1;
    return c;
  }
  static int& width() {
    static int w = 0;
    return w;
  }
  static int& height() {
    static int h = 0;
    return h;
  }
  static std::unique_ptr<unsigned char, void (*)(void*)>& image() {
    static std::unique_ptr<unsigned char, void (*)(void*)> i(nullptr, stbi_image_free);
    return i;
  }
};

::testing::AssertionResult close(Rgb got, Rgb want, int tolerance) {
  if (std::abs(got.r - want.r) > tolerance || std::abs(got.g - want.g) > tolerance ||
      std::abs(got.b - want.b) > tolerance)
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r << ", "
           << want.g << ", " << want.b << ")";
  return ::testing::AssertionSuccess();
}

TEST_F(ScreenshotTest, TheTestSceneLooksAsBuilt) {
  struct Case {
    const char* what;
    int x, y;
    Rgb want;
    int tolerance;
  };
  const Case cases[] = {
      {"the lit red box in the middle", 640, 360, {255, 0, 0}, 12},
      {"the sky is the camera's background colour", 640, 120, {26, 38, 77}, 2},
      {"the HUD image in the top-left corner", 100, 65, {255, 230, 26}, 2},
      {"the monitor shows the second camera's green background", 1000, 215, {0, 204, 0}, 2},
      {"the far box is deep in the fog", 420, 350, {115, 115, 128}, 30},
  };
  for (const Case& c : cases) EXPECT_TRUE(close(at(c.x, c.y), c.want, c.tolerance)) << c.what;
}

TEST_F(ScreenshotTest, LightAndTextLeaveTheirMarks) {
  auto luminance = [](Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; };
  EXPECT_GT(luminance(at(330, 545)), luminance(at(1100, 545)) + 40)
      << "the floor under the lamp is brighter than the floor away from it";
  int ink = 0;
  for (int y = 20; y < 80; ++y)
    for (int x = 900; x < 1260; ++x) ink += at(x, y).r > 230 && at(x, y).b > 230;
  EXPECT_GT(ink, 200) << "the caption's white glyphs";
}

}  // namespace
