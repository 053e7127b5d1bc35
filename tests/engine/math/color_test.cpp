/*
 * Checks colour conversion to bytes and back, then component arithmetic, interpolation and grey
 * weighting against exact or near-exact values.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ColorTest, ToColor32ClampsAndRounds) {
  struct Case {
    Color in;
    Color32 expected;
  };
  // Channels are clamped, scaled by 255 and rounded: 0.5 gives 127.5 and so 128, while 1.5 and
  // -0.2 stop at 255 and 0.
  const Case cases[] = {
      {{0, 0, 0, 0}, {0, 0, 0, 0}},
      {{1, 1, 1, 1}, {255, 255, 255, 255}},
      {{1.5f, -0.2f, 0.5f, 1}, {255, 0, 128, 255}},
      {{0.2f, 0.4f, 0.6f, 0.8f}, {51, 102, 153, 204}},
  };
  for (const Case& c : cases) {
    const Color32 got(c.in);
    EXPECT_EQ(got, c.expected) << int{got.r} << " " << int{got.g} << " " << int{got.b} << " "
                               << int{got.a};
    // Every byte survives the trip through float.
    EXPECT_EQ(Color32(Color(got)), got);
  }
}

TEST(ColorTest, ArithmeticAndLerp) {
  EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 2), Color::white());
  EXPECT_EQ(Color::lerpUnclamped(Color::black(), Color::gray(), 2), Color::white());
  // Alpha is interpolated like the other channels, and the division below halves it too.
  EXPECT_EQ(Color::lerp(Color::clear(), Color::red(), 0.5f), Color(0.5f, 0, 0, 0.5f));
  EXPECT_EQ(Color::yellow() * Color::cyan(), Color::green());
  EXPECT_EQ(Color::white() / 2, Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_NEAR(Color::white().grayscale(), 1, 1e-5f);
  EXPECT_NEAR(Color::green().grayscale(), 0.587f, 1e-5f);
}

}  // namespace
}  // namespace engine
