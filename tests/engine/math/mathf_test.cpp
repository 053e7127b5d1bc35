/*
 * Checks the scalar helpers with tables of inputs and expected results, concentrating on
 * wrap-around, clamping and degenerate ranges. Angles are in degrees, and most comparisons allow a
 * small absolute error.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

namespace engine::mathf {
namespace {

constexpr float kTol = 1e-4f;

TEST(MathfTest, SmoothStepEasesBetweenValuesNotEdges) {
  struct Case {
    // The weight is t * t * (3 - 2t) with t clamped to 0..1. At 0.25 it is 0.15625, so 10 to 20
    // gives 11.5625 and 5 to 1 gives 4.375.
    float from, to, t, expected;
  };
  // (10, 20, 0.25) tells this apart from the edge form, which would clamp to 0.
  const Case cases[] = {
      {0, 1, 0, 0},
      {0, 1, 1, 1},
      {0, 1, 0.5f, 0.5f},
      {0, 1, 0.25f, 0.15625f},
      {10, 20, 0.25f, 11.5625f},
      {5, 1, 0.25f, 4.375f},
      {0, 1, -1, 0},
      {0, 1, 2, 1},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(smoothStep(c.from, c.to, c.t), c.expected, kTol)
        << c.from << " -> " << c.to << " at " << c.t;
  }
}

TEST(MathfTest, DeltaAngleIsShortestSignedDifference) {
  struct Case {
    float current, target, expected;
  };
  // Results lie above -180 and up to 180. From 350 to 10 the raw -340 becomes 20, and an exact
  // half turn is +180 in both directions.
  const Case cases[] = {
      {10, 30, 20},  {30, 10, -20}, {350, 10, 20},  {10, 350, -20}, {0, 180, 180},
      {180, 0, 180}, {0, 540, 180}, {0, -190, 170}, {720, 0, 0},    {-45, 45, 90},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(deltaAngle(c.current, c.target), c.expected, kTol)
        << c.current << " -> " << c.target;
  }
}

TEST(MathfTest, MoveTowardsAngleCrossesTheSeamWithoutOvershooting) {
  struct Case {
    float current, target, maxDelta, expected;
  };
  // A partial step is not wrapped, so 0 towards 270 by 45 gives -45. Once the target is within
  // reach, the target itself comes back: 10, not 370.
  const Case cases[] = {
      {350, 10, 5, 355}, {350, 10, 30, 10}, {10, 350, 5, 5},
      {0, 90, 100, 90},  {0, 270, 45, -45}, {0, 90, 30, 30},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(moveTowardsAngle(c.current, c.target, c.maxDelta), c.expected, kTol)
        << c.current << " -> " << c.target << " by " << c.maxDelta;
  }
}

TEST(MathfTest, MoveTowardsAndLerpAngle) {
  EXPECT_FLOAT_EQ(moveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(moveTowards(0, 10, 30), 10);
  EXPECT_FLOAT_EQ(moveTowards(10, 0, 3), 7);
  // Unlike moveTowardsAngle, this continues from the start angle past the seam, hence 360 and not
  // 0.
  EXPECT_NEAR(lerpAngle(350, 10, 0.5f), 360, kTol);
  EXPECT_NEAR(lerpAngle(10, 350, 0.5f), 0, kTol);
  EXPECT_NEAR(lerpAngle(0, 90, 2), 90, kTol);
}

TEST(MathfTest, RepeatAndPingPong) {
  struct Case {
    float t, length, repeated, pingPonged;
  };
  // At t equal to length, repeat returns to 0 while pingPong is at its peak. For -0.5 over 2,
  // repeat gives 1.5 and pingPong mirrors to 0.5.
  const Case cases[] = {
      {0, 2, 0, 0},  {1, 2, 1, 1}, {2, 2, 0, 2},           {3, 2, 1, 1},          {4, 2, 0, 0},
      {-1, 2, 1, 1}, {5, 2, 1, 1}, {-0.5f, 2, 1.5f, 0.5f}, {7.5f, 2.5f, 0, 2.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(repeat(c.t, c.length), c.repeated, kTol) << c.t << " over " << c.length;
    EXPECT_NEAR(pingPong(c.t, c.length), c.pingPonged, kTol) << c.t << " over " << c.length;
  }
  // Rounding must not land on length itself.
  const float r = repeat(-1e-8f, 360);
  // In float, 360 - 1e-8 is exactly 360, so simply adding the length would break the upper bound.
  EXPECT_GE(r, 0);
  EXPECT_LT(r, 360);
}

TEST(MathfTest, ClampedInterpolation) {
  EXPECT_FLOAT_EQ(lerp(2, 4, 1.5f), 4);
  EXPECT_FLOAT_EQ(lerpUnclamped(2, 4, 1.5f), 5);
  EXPECT_FLOAT_EQ(inverseLerp(2, 4, 3), 0.5f);
  EXPECT_FLOAT_EQ(inverseLerp(2, 4, 10), 1);
  // An empty range would divide zero by zero; the result is defined as 0.
  EXPECT_FLOAT_EQ(inverseLerp(3, 3, 3), 0);
}

TEST(MathfTest, ApproximatelyScalesWithMagnitude) {
  struct Case {
    float a, b;
    bool expected;
  };
  // Near 1e6 a gap of 0.5 passes and 2 does not, whereas near 1 a gap of 1e-5 is already too
  // large. Zero gets no slack even for 1e-30.
  const Case cases[] = {
      {1, 1 + 1e-7f, true},      {1, 1.00001f, false},    {0, 0, true},
      {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2, false}, {0, 1e-30f, false},
  };
  for (const Case& c : cases) EXPECT_EQ(approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
}

}  // namespace
}  // namespace engine::mathf
