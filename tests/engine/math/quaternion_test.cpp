/*
 * Checks quaternion construction, Euler conversion, composition, comparison and interpolation,
 * mostly by rotating known vectors or comparing whole rotations. Because q and -q describe the
 * same rotation, sameRotation is used wherever the sign carries no meaning. The cases settle the
 * conventions that other rotation code depends on: degrees, roll then pitch then yaw, and the
 * right operand of a product applied first. Many inputs sit where the formulas degenerate, such as
 * the poles, opposite vectors, zero vectors and tiny angles.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "tests/engine/math/math_test_helpers.h"

namespace engine {
namespace {

using test::sameRotation;
using test::vectorNear;

// The component of a unit vector lying at 45 degrees between two axes.
const float kHalfRoot2 = std::sqrt(0.5f);

Quaternion yaw(float degrees) { return Quaternion::euler(0, degrees, 0); }
// The same rotation with the opposite sign, used to show that results do not depend on which of
// the two forms is passed in.
Quaternion negated(Quaternion q) { return {-q.x, -q.y, -q.z, -q.w}; }

TEST(QuaternionEulerTest, RotatesRollThenPitchThenYaw) {
  struct Case {
    Vector3 euler, input, expected;
  };
  // Positive yaw turns forward to the right, positive pitch turns it down, and positive roll turns
  // up to the left. For (0, 90, 90), roll takes up to left and yaw then takes left to forward; yaw
  // first would leave up alone and end at left.
  const Case cases[] = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{0, -90, 0}, Vector3::forward(), Vector3::left()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},
      {{0, 0, 90}, Vector3::up(), Vector3::left()},
      // Each of these lands elsewhere if the order is not z, then x, then y.
      {{0, 90, 90}, Vector3::up(), Vector3::forward()},
      {{90, 90, 0}, Vector3::up(), Vector3::right()},
      {{90, 0, 90}, Vector3::right(), Vector3::forward()},
      {{45, 90, 0}, Vector3::forward(), {kHalfRoot2, -kHalfRoot2, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(vectorNear(Quaternion::euler(c.euler) * c.input, c.expected))
        << "euler " << ::testing::PrintToString(c.euler);
  }
  for (const Vector3 e : {Vector3(30, 45, 60), Vector3(-20, 170, 300)}) {
    // Products apply from right to left, so the z factor stands last in order to act first.
    const Quaternion composed = Quaternion::angleAxis(e.y, Vector3::up()) *
                                Quaternion::angleAxis(e.x, Vector3::right()) *
                                Quaternion::angleAxis(e.z, Vector3::forward());
    EXPECT_TRUE(sameRotation(Quaternion::euler(e), composed)) << ::testing::PrintToString(e);
  }
}

TEST(QuaternionEulerTest, ReadsBackInZeroTo360) {
  struct Case {
    Vector3 input, expected;
  };
  // Different Euler triples can describe one rotation, and pitch reads back within 90 degrees of
  // level: 120 becomes 60 with yaw and roll both turned by 180. At pitch 90 only yaw minus roll
  // matters, so 30 and 20 read as 10; at -90 it is their sum, 50.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{-90, 0, 0}, {270, 0, 0}},
      {{10, -20, -30}, {10, 340, 330}},
      {{0, 400, 0}, {0, 40, 0}},
      {{360, 0, -0.01f}, {0, 0, 359.99f}},
      {{45, 135, 225}, {45, 135, 225}},
      {{89, 10, 20}, {89, 10, 20}},
      {{120, 0, 0}, {60, 180, 180}},
      // At the poles roll folds into yaw.
      {{90, 30, 0}, {90, 30, 0}},
      {{90, 30, 20}, {90, 10, 0}},
      {{-90, 30, 20}, {270, 50, 0}},
  };
  for (const Case& c : cases) {
    const Vector3 got = Quaternion::euler(c.input).eulerAngles();
    for (int i = 0; i < 3; ++i) {
      // The range needs its own check because the wrapped comparison below would accept 360 in
      // place of 0.
      EXPECT_GE(got[i], 0) << ::testing::PrintToString(c.input);
      EXPECT_LT(got[i], 360) << ::testing::PrintToString(c.input);
      // Comparing through deltaAngle lets a reading just under 360 match an expected 0.
      EXPECT_NEAR(mathf::deltaAngle(got[i], c.expected[i]), 0, 2e-3f)
          << ::testing::PrintToString(c.input) << " read back " << ::testing::PrintToString(got);
    }
  }
}

TEST(QuaternionEulerTest, RoundTripsOverAGridIncludingThePoles) {
  // Several pitches lie a fraction of a degree from a pole, where yaw and roll are hardest to
  // separate.
  const float pitches[] = {-360,   -180,     -135, -90,      -89.999f, -45, 0,  30,
                           89.99f, 89.9999f, 90,   90.0001f, 135,      180, 270};
  const float others[] = {-360, -270, -180, -135, -90, -45, 0, 30, 45, 90, 135, 180, 270, 359};
  int failures = 0;
  for (float x : pitches) {
    for (float y : others) {
      for (float z : others) {
        const Quaternion q = Quaternion::euler(x, y, z);
        const Vector3 e = q.eulerAngles();
        const bool inRange =
            e.x >= 0 && e.x < 360 && e.y >= 0 && e.y < 360 && e.z >= 0 && e.z < 360;
        // Rotations are compared, not angles, since folding may legitimately return another triple
        // for the same orientation.
        const auto same = sameRotation(Quaternion::euler(e), q);
        if (!inRange || !same) {
          ADD_FAILURE() << "euler(" << x << ", " << y << ", " << z << ") read back "
                        << ::testing::PrintToString(e) << "; " << same.message();
          // Ends the test at the eleventh failure, so that a broken conversion does not print up
          // to 2940 messages.
          if (++failures > 10) return;
        }
      }
    }
  }
}

TEST(QuaternionTest, AngleAxisRoundTrips) {
  // The axis need not be unit length, and a zero axis yields the identity.
  EXPECT_TRUE(sameRotation(Quaternion::angleAxis(90, Vector3::up() * 3), yaw(90)));
  EXPECT_TRUE(sameRotation(Quaternion::angleAxis(90, Vector3::zero()), Quaternion::identity()));
  struct Case {
    float degrees;
    Vector3 axis;
  };
  // 300 degrees about up must read back as that, not as the equivalent 60 degrees about down.
  const Case cases[] = {{30, {1, 2, 3}}, {300, Vector3::up()}, {179, Vector3::back()}};
  for (const Case& c : cases) {
    float degrees = 0;
    Vector3 axis;
    Quaternion::angleAxis(c.degrees, c.axis).toAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, c.degrees, 1e-3f);
    EXPECT_TRUE(vectorNear(axis, c.axis.normalized()));
  }
}

TEST(QuaternionTest, SignedAngleMatchesAngleAxis) {
  struct Case {
    Vector3 from, to, axis;
  };
  // The sign follows the axis: right to forward about up is -90, and forward to (0, 1, 1) about
  // right is -45, because positive pitch turns forward down.
  const Case cases[] = {
      {Vector3::forward(), Vector3::right(), Vector3::up()},
      {Vector3::right(), Vector3::forward(), Vector3::up()},
      {Vector3::forward(), {0, 1, 1}, Vector3::right()},
      {Vector3::up(), {-1, -1, 0}, Vector3::forward()},
  };
  for (const Case& c : cases) {
    const float degrees = Vector3::signedAngle(c.from, c.to, c.axis);
    // Feeding the angle back into angleAxis checks that both functions agree on the sign.
    EXPECT_TRUE(vectorNear(Quaternion::angleAxis(degrees, c.axis) * c.from, c.to.normalized()))
        << degrees;
  }
}

TEST(QuaternionTest, CompositionAppliesRightOperandFirst) {
  const Quaternion pitchDown = Quaternion::euler(90, 0, 0);
  // Pitch takes forward to down, which yaw leaves alone. In the reverse order yaw takes forward to
  // right, which lies on the pitch axis and stays put.
  EXPECT_TRUE(vectorNear((yaw(90) * pitchDown) * Vector3::forward(), Vector3::down()));
  EXPECT_TRUE(vectorNear((pitchDown * yaw(90)) * Vector3::forward(), Vector3::right()));
  const Quaternion q = Quaternion::euler(10, 20, 30);
  EXPECT_TRUE(sameRotation(q * Quaternion::inverse(q), Quaternion::identity()));
  // A non-unit quaternion still inverts to its reciprocal.
  const Quaternion big{q.x * 2, q.y * 2, q.z * 2, q.w * 2};
  // This length-2 quaternion times its plain conjugate would have w = 4, so inverse must divide by
  // the squared length.
  EXPECT_TRUE(sameRotation(big * Quaternion::inverse(big), Quaternion::identity()));
}

TEST(QuaternionTest, AngleAndEquality) {
  EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), yaw(90)), 90, 1e-3f);
  EXPECT_NEAR(Quaternion::angle(yaw(10), yaw(350)), 20, 1e-3f);
  // The angle is that of the shorter way round, so 270 degrees counts as 90.
  EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), yaw(270)), 90, 1e-3f);
  EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), yaw(180)), 180, 1e-3f);
  // The cosine of half this angle differs from 1 by about 4e-9, which float cannot hold, so an arc
  // cosine of the dot product would give 0.
  EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), yaw(0.01f)), 0.01f, 1e-4f);
  const Quaternion q = Quaternion::euler(10, 20, 30);
  EXPECT_NEAR(Quaternion::angle(q, negated(q)), 0, 1e-3f);

  // Equality compares rotations with some slack: the sign is ignored and 0.1 degrees passes, but 1
  // degree does not.
  EXPECT_EQ(q, negated(q));
  EXPECT_EQ(yaw(0.1f), Quaternion::identity());
  EXPECT_NE(yaw(1), Quaternion::identity());
  EXPECT_TRUE(Quaternion::approximatelyEqual(yaw(0), yaw(0.5f), 1));
  EXPECT_FALSE(Quaternion::approximatelyEqual(yaw(0), yaw(2), 1));
}

TEST(QuaternionTest, LookRotation) {
  struct Case {
    const char* name;
    Vector3 forward, up, expectedEuler;
  };
  // When up is parallel to forward or zero, roll is not determined by the inputs, and these cases
  // fix the result. A zero forward gives the identity.
  const Case cases[] = {
      {"forward", Vector3::forward(), Vector3::up(), {0, 0, 0}},
      {"right", Vector3::right(), Vector3::up(), {0, 90, 0}},
      {"non-unit inputs", {1, 0, 1}, {0, 5, 0}, {0, 45, 0}},
      {"down with up forward", Vector3::down(), Vector3::forward(), {90, 0, 0}},
      {"up not perpendicular", Vector3::forward(), {0, 1, 1}, {0, 0, 0}},
      {"up to the right", Vector3::forward(), Vector3::right(), {0, 0, -90}},
      {"straight up", Vector3::up(), Vector3::up(), {-90, 0, 0}},
      {"straight down", Vector3::down(), Vector3::up(), {90, 0, 0}},
      {"zero up", Vector3::right(), Vector3::zero(), {0, 90, 0}},
      {"zero forward", Vector3::zero(), Vector3::up(), {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::lookRotation(c.forward, c.up);
    EXPECT_TRUE(sameRotation(q, Quaternion::euler(c.expectedEuler))) << c.name;
    // A zero forward has no direction to compare with.
    if (c.forward != Vector3::zero()) {
      EXPECT_TRUE(vectorNear(q * Vector3::forward(), c.forward.normalized())) << c.name;
    }
  }
}

TEST(QuaternionTest, FromToRotationTurnsFromOntoTo) {
  struct Case {
    Vector3 from, to;
  };
  // Exactly opposite vectors leave the axis undetermined. The offset (3, 0, -1) is perpendicular
  // to (1, 2, 3), so that case stops about 0.015 degrees short of opposite, where the cross
  // product is tiny.
  const Case cases[] = {
      {Vector3::forward(), Vector3::right()},
      {Vector3::forward(), Vector3::back()},
      {Vector3::up(), Vector3::down()},
      {{1, 2, 3}, {-2, -4, -6}},
      {Vector3::right(), {1, 1e-3f, 0}},
      {Vector3::right(), {-1, 1e-4f, 0}},
      // Close to opposite and off the axes, where cancellation bites.
      {{1, 2, 3}, Vector3(-1, -2, -3) + Vector3(3, 0, -1) * 3e-4f},
      {{1, 2, 3}, {3, -1, 2}},
  };
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::fromToRotation(c.from, c.to);
    EXPECT_TRUE(vectorNear(q * c.from.normalized(), c.to.normalized(), 1e-5f))
        << ::testing::PrintToString(c.from) << " -> " << ::testing::PrintToString(c.to);
    // Reaching the target is not enough: the rotation angle must equal the angle between the
    // vectors, which rules out added twist.
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), q), Vector3::angle(c.from, c.to), 1e-2f);
  }
  // Opposite horizontal directions turn about world up.
  EXPECT_TRUE(
      sameRotation(Quaternion::fromToRotation(Vector3::forward(), Vector3::back()), yaw(180)));
  // A zero vector gives no direction to turn from, so the identity is returned.
  EXPECT_TRUE(sameRotation(Quaternion::fromToRotation(Vector3::zero(), Vector3::right()),
                           Quaternion::identity()));
}

TEST(QuaternionTest, InterpolationTakesTheShorterArc) {
  using Interpolate = Quaternion (*)(Quaternion, Quaternion, float);
  struct Case {
    const char* name;
    Interpolate interpolate;
    Quaternion a, b;
    float t;
    Quaternion expected;
  };
  const Quaternion id = Quaternion::identity();
  // Going from the identity to negated(yaw(90)) without first matching signs would take the long
  // way and reach yaw(-135) halfway. The raw midpoint for lerp has length of about 0.92, so lerp
  // must also normalise; at one half it then agrees with slerp.
  const Case cases[] = {
      {"slerp half", Quaternion::slerp, id, yaw(90), 0.5f, yaw(45)},
      {"slerp quarter", Quaternion::slerp, id, yaw(90), 0.25f, yaw(22.5f)},
      {"slerp shorter arc", Quaternion::slerp, id, negated(yaw(90)), 0.5f, yaw(45)},
      {"slerp across 0", Quaternion::slerp, yaw(350), yaw(30), 0.5f, yaw(10)},
      {"slerp clamped", Quaternion::slerp, id, yaw(90), 1.5f, yaw(90)},
      {"slerp unclamped above", Quaternion::slerpUnclamped, id, yaw(90), 1.5f, yaw(135)},
      {"slerp unclamped below", Quaternion::slerpUnclamped, id, yaw(90), -0.5f, yaw(-45)},
      {"lerp half", Quaternion::lerp, id, yaw(90), 0.5f, yaw(45)},
      {"lerp shorter arc", Quaternion::lerp, id, negated(yaw(90)), 0.5f, yaw(45)},
      {"lerp clamped", Quaternion::lerp, id, yaw(90), -1, id},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(sameRotation(c.interpolate(c.a, c.b, c.t), c.expected)) << c.name;
  }
}

TEST(QuaternionTest, RotateTowardsStepsWithoutOvershooting) {
  struct Case {
    Quaternion from, to;
    float maxDegrees;
    Quaternion expected;
  };
  // A negative step turns away from the target and stops at the opposite orientation: starting 90
  // degrees away, -200 is limited to 90 degrees of travel. Equal inputs have no arc to divide by
  // and must return unchanged.
  const Case cases[] = {
      {Quaternion::identity(), yaw(90), 30, yaw(30)},
      {Quaternion::identity(), yaw(90), 120, yaw(90)},
      {yaw(90), Quaternion::identity(), 45, yaw(45)},
      {Quaternion::identity(), yaw(350), 5, yaw(-5)},
      {Quaternion::identity(), Quaternion::identity(), 10, Quaternion::identity()},
      {Quaternion::identity(), yaw(90), -30, yaw(-30)},
      {Quaternion::identity(), yaw(90), -200, yaw(-90)},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(sameRotation(Quaternion::rotateTowards(c.from, c.to, c.maxDegrees), c.expected))
        << c.maxDegrees;
  }
  const Quaternion from = Quaternion::euler(10, 20, 30);
  const Quaternion to = Quaternion::euler(-40, 100, 5);
  const float total = Quaternion::angle(from, to);
  for (float step : {0.01f, 1.0f, total / 2}) {
    const Quaternion q = Quaternion::rotateTowards(from, to, step);
    EXPECT_NEAR(Quaternion::angle(from, q), step, 2e-3f) << step;
    // The distance covered and the distance left add up to the total only when the result lies on
    // the shortest arc.
    EXPECT_NEAR(Quaternion::angle(q, to), total - step, 2e-3f) << step;
  }
}

}  // namespace
}  // namespace engine
