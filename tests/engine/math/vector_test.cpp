/*
 * Checks the vector maths against small hand-computed cases: products, angles, spherical
 * interpolation, limited turning, projection and orthonormal pairs for Vector3, then angles for
 * Vector2. The longer tests share one shape: a local Case struct, a const table of inputs and a
 * loop over it. Where the right answer is not unique, as between opposite vectors, they check
 * length and perpendicularity instead of one fixed vector. Angles come back in degrees, while
 * rotateTowards takes its turn limit in radians.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "tests/engine/math/math_test_helpers.h"

namespace engine {
namespace {

using test::vectorNear;

// Sine and cosine of 45 degrees, about 0.7071, so {kHalfRoot2, 0, kHalfRoot2} is a unit vector
// halfway between right and forward.
const float kHalfRoot2 = std::sqrt(0.5f);
constexpr float kPi = mathf::pi;

// Pins the handedness: (1,0,0) x (0,1,0) must give (0,0,1). Swapping the operands flips the sign,
// which would also flip the signed angles below.
TEST(Vector3Test, CrossFollowsTheAxes) {
  EXPECT_TRUE(vectorNear(Vector3::cross(Vector3::right(), Vector3::up()), Vector3::forward()));
  EXPECT_TRUE(vectorNear(Vector3::cross(Vector3::up(), Vector3::forward()), Vector3::right()));
  EXPECT_TRUE(vectorNear(Vector3::cross(Vector3::forward(), Vector3::right()), Vector3::up()));
}

TEST(Vector3Test, EqualityIsApproximate) {
  // The gap is about 1e-6 here and 1e-3 on the next line, so the tolerance of operator== has to
  // lie between the two.
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3 + 1e-6f));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.001f));
  // Too short to carry a direction: normalized() gives zero, not a unit vector blown up from
  // rounding noise.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
}

TEST(Vector3Test, Angles) {
  EXPECT_NEAR(Vector3::angle(Vector3::right(), {1, 1, 0}), 45, 1e-4f);
  EXPECT_NEAR(Vector3::angle(Vector3::right(), Vector3::left()), 180, 1e-4f);
  // A zero vector has no direction; the angle is defined as 0 and must not come out as NaN.
  EXPECT_EQ(Vector3::angle(Vector3::zero(), Vector3::right()), 0);
  // Tiny angles must survive: acos of a dot product would round this to 0 or 0.04.
  EXPECT_NEAR(Vector3::angle(Vector3::right(), {1, 1e-3f, 0}), std::atan(1e-3f) * mathf::rad2Deg,
              1e-5f);

  struct Case {
    Vector3 from, to, axis;
    float expected;
  };
  // The sign follows cross(from, to) against the axis: forward x right is up, so turning about up
  // gives +90, and swapping the two gives -90.
  const Case cases[] = {
      {Vector3::forward(), Vector3::right(), Vector3::up(), 90},
      {Vector3::right(), Vector3::forward(), Vector3::up(), -90},
      {Vector3::forward(), Vector3::down(), Vector3::right(), 90},
      {Vector3::up(), Vector3::left(), Vector3::forward(), 90},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector3::signedAngle(c.from, c.to, c.axis), c.expected, 1e-4f)
        << ::testing::PrintToString(c.from) << " -> " << ::testing::PrintToString(c.to);
  }
}

TEST(Vector3Test, SlerpTurnsDirectionAndLerpsLength) {
  struct Case {
    const char* name;
    Vector3 a, b;
    float t;
    bool unclamped;
    Vector3 expected;
  };
  // Direction turns by t times the angle while length is interpolated on its own. "third of the
  // way" turns 30 of 90 degrees, giving (cos 30, sin 30). "unclamped lengths" turns 180 degrees
  // and takes the length from 1 to 1 + 2 * (3 - 1) = 5. With one end zero, the direction comes
  // from the other end.
  const Case cases[] = {
      {"quarter turn",
       Vector3::right(),
       Vector3::forward(),
       0.5f,
       false,
       {kHalfRoot2, 0, kHalfRoot2}},
      {"third of the way",
       Vector3::right(),
       Vector3::up(),
       1.0f / 3,
       false,
       {std::sqrt(3.0f) / 2, 0.5f, 0}},
      {"lengths lerp", Vector3::right() * 2, Vector3::forward() * 4, 0.5f, false,
       Vector3(kHalfRoot2, 0, kHalfRoot2) * 3},
      {"same direction", Vector3::right(), Vector3::right() * 3, 0.5f, false, {2, 0, 0}},
      {"clamped above", Vector3::right(), Vector3::forward(), 1.5f, false, Vector3::forward()},
      {"clamped below", Vector3::right(), Vector3::forward(), -1, false, Vector3::right()},
      {"unclamped above", Vector3::right(), Vector3::forward(), 2, true, Vector3::left()},
      {"unclamped below", Vector3::right(), Vector3::forward(), -1, true, Vector3::back()},
      {"unclamped lengths", Vector3::right(), Vector3::forward() * 3, 2, true, Vector3::left() * 5},
      {"zero start", Vector3::zero(), Vector3::forward() * 2, 0.5f, false, {0, 0, 1}},
      {"zero end", Vector3::right() * 4, Vector3::zero(), 0.25f, false, {3, 0, 0}},
      {"opposite, end", Vector3::right(), Vector3::left() * 3, 1, false, Vector3::left() * 3},
      {"opposite vertical, end", Vector3::up(), Vector3::down(), 1, false, Vector3::down()},
  };
  for (const Case& c : cases) {
    const Vector3 got =
        c.unclamped ? Vector3::slerpUnclamped(c.a, c.b, c.t) : Vector3::slerp(c.a, c.b, c.t);
    EXPECT_TRUE(vectorNear(got, c.expected)) << c.name;
  }
}

// Opposite vectors do not define a plane to turn in, so any perpendicular will do. The test fixes
// only the midpoint's length, (1 + 3) / 2 = 2, and its right angle to the start.
TEST(Vector3Test, SlerpBetweenOppositeVectorsPassesThroughAPerpendicular) {
  struct Case {
    Vector3 a, b;
  };
  // The vertical pairs matter because a perpendicular built by crossing with world up would vanish
  // for them.
  const Case cases[] = {
      {Vector3::right(), Vector3::left() * 3},
      {Vector3::up(), Vector3::down() * 3},
      {Vector3::down(), Vector3::up() * 3},
      {Vector3(1, 2, 3).normalized(), Vector3(-1, -2, -3).normalized() * 3},
      // Nearly opposite: the perpendicular left over is shorter than normalized() accepts.
      {Vector3::right(), Vector3(-1, 5e-6f, 0) * 3},
  };
  for (const Case& c : cases) {
    const Vector3 mid = Vector3::slerp(c.a, c.b, 0.5f);
    EXPECT_NEAR(mid.magnitude(), 2, 1e-4f) << ::testing::PrintToString(c.b);
    EXPECT_NEAR(Vector3::dot(mid, c.a), 0, 1e-4f) << ::testing::PrintToString(c.b);
  }
}

TEST(Vector3Test, RotateTowardsLimitsTurnAndLengthChange) {
  struct Case {
    const char* name;
    Vector3 current, target;
    float maxRadians, maxMagnitude;
    Vector3 expected;
  };
  // Turn and length have separate limits. "turn and grow" may turn fully but gain only 1, so
  // length 1 heading for 3 ends at 2. A negative turn moves away from the target and ends at its
  // opposite: right is already 90 degrees from forward, so of the half turn asked for only 90
  // degrees are used, ending at back.
  const Case cases[] = {
      {"partial turn",
       Vector3::right(),
       Vector3::forward(),
       kPi / 6,
       0,
       {std::sqrt(3.0f) / 2, 0, 0.5f}},
      {"turn and grow", Vector3::right(), Vector3::forward() * 3, kPi, 1, Vector3::forward() * 2},
      {"no overshoot", Vector3::right() * 2, Vector3::forward() * 2, 10, 10,
       Vector3::forward() * 2},
      {"length only", Vector3::right() * 2, Vector3::right() * 5, 0, 1, Vector3::right() * 3},
      {"from zero", Vector3::zero(), Vector3::forward() * 3, 1, 1, Vector3::forward()},
      {"turn away",
       Vector3::right(),
       Vector3::forward(),
       -kPi / 4,
       0,
       {kHalfRoot2, 0, -kHalfRoot2}},
      {"turn away stops opposite", Vector3::right(), Vector3::forward(), -kPi, 0, Vector3::back()},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(vectorNear(
        Vector3::rotateTowards(c.current, c.target, c.maxRadians, c.maxMagnitude), c.expected))
        << c.name;
  }
  // With the target exactly opposite the turning plane is free again, so a quarter turn is checked
  // by length and dot product alone.
  const Vector3 fromOpposite =
      Vector3::rotateTowards(Vector3::right(), Vector3::left(), kPi / 2, 0);
  EXPECT_NEAR(fromOpposite.magnitude(), 1, 1e-4f);
  EXPECT_NEAR(Vector3::dot(fromOpposite, Vector3::right()), 0, 1e-4f);
}

TEST(Vector3Test, ProjectionAndReflection) {
  // The axis has length 2 on purpose: the result must not depend on it. Here dot is 4 and the
  // squared length 4, so the factor is 1 and (0, 2, 0) comes back.
  EXPECT_TRUE(vectorNear(Vector3::project({1, 2, 3}, {0, 2, 0}), {0, 2, 0}));
  EXPECT_TRUE(vectorNear(Vector3::projectOnPlane({1, 2, 3}, {0, 2, 0}), {1, 0, 3}));
  // Dividing by a zero squared length would give NaN; the result has to be zero.
  EXPECT_TRUE(vectorNear(Vector3::project({1, 2, 3}, Vector3::zero()), Vector3::zero()));
  EXPECT_TRUE(vectorNear(Vector3::reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
}

TEST(Vector3Test, MoveTowardsAndClampMagnitude) {
  // The distance is 5, so a step of 2 covers 2/5 of it: (1.2, 1.6, 0). A step of 9 stops at the
  // target.
  EXPECT_TRUE(vectorNear(Vector3::moveTowards(Vector3::zero(), {3, 4, 0}, 2), {1.2f, 1.6f, 0}));
  EXPECT_TRUE(vectorNear(Vector3::moveTowards(Vector3::zero(), {3, 4, 0}, 9), {3, 4, 0}));
  EXPECT_TRUE(vectorNear(Vector3::clampMagnitude({3, 4, 0}, 2.5f), {1.5f, 2, 0}));
  EXPECT_TRUE(vectorNear(Vector3::clampMagnitude({3, 4, 0}, 9), {3, 4, 0}));
}

TEST(Vector3Test, OrthoNormalizeGivesAnOrthonormalPair) {
  struct Case {
    Vector3 normal, tangent;
  };
  const Case cases[] = {
      {{0, 2, 0}, {1, 1, 0}},   // ordinary
      {{0, 0, 3}, {0, 0, 1}},   // tangent parallel to normal
      {{0, 3, 0}, {0, -1, 0}},  // parallel to world up as well
      {{0, 0, 0}, {0, 1, 0}},   // zero normal
      {{1, 2, 3}, {0, 0, 0}},   // zero tangent
  };
  for (const Case& c : cases) {
    // orthoNormalize rewrites both arguments in place, so it works on copies and the const table
    // keeps the inputs for the failure messages.
    Vector3 n = c.normal, t = c.tangent;
    Vector3::orthoNormalize(n, t);
    EXPECT_NEAR(n.magnitude(), 1, 1e-5f) << ::testing::PrintToString(c.normal);
    EXPECT_NEAR(t.magnitude(), 1, 1e-5f) << ::testing::PrintToString(c.normal);
    EXPECT_NEAR(Vector3::dot(n, t), 0, 1e-5f) << ::testing::PrintToString(c.normal);
  }
  // For an ordinary pair the result is unique: the normal keeps its direction, and the tangent (1,
  // 1, 0) loses its part along it, leaving (1, 0, 0).
  Vector3 n{0, 2, 0}, t{1, 1, 0};
  Vector3::orthoNormalize(n, t);
  EXPECT_TRUE(vectorNear(n, Vector3::up()));
  EXPECT_TRUE(vectorNear(t, Vector3::right()));
}

TEST(Vector2Test, SignedAngleIsCounterClockwise) {
  struct Case {
    Vector2 from, to;
    float expected;
  };
  // Counter-clockwise is positive, a half turn reads +180 rather than -180, and a zero vector
  // gives 0. The unsigned angle must match the absolute value in each row.
  const Case cases[] = {
      {Vector2::right(), Vector2::up(), 90},    {Vector2::up(), Vector2::right(), -90},
      {Vector2::right(), Vector2::left(), 180}, {Vector2::right(), {-1, -1}, -135},
      {Vector2::zero(), Vector2::up(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector2::signedAngle(c.from, c.to), c.expected, 1e-4f);
    EXPECT_NEAR(Vector2::angle(c.from, c.to), std::fabs(c.expected), 1e-4f);
  }
}

}  // namespace
}  // namespace engine
