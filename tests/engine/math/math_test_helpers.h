/*
 * Gives the maths tests readable failure output and tolerant comparisons that return an assertion
 * result carrying both values.
 */
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/math/math.h"

namespace engine {

// Readable failure messages for the maths types.
inline void PrintTo(Vector2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Vector3 v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
// GoogleTest finds these overloads by argument-dependent lookup, so they must stay in the
// namespace of the types they print.
inline void PrintTo(Quaternion q, std::ostream* os) {
  *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ") euler ";
  PrintTo(q.eulerAngles(), os);
}

}  // namespace engine

namespace engine::test {

inline constexpr float kTolerance = 1e-4f;

inline ::testing::AssertionResult vectorNear(Vector3 actual, Vector3 expected,
                                             float tolerance = kTolerance) {
  // The tolerance bounds the straight-line distance, not each component. A NaN distance fails the
  // comparison and is reported as a mismatch.
  if (Vector3::distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << ::testing::PrintToString(actual) << " != " << ::testing::PrintToString(expected);
}

// Compares rotations, not components, so q and -q match. Written without Quaternion::angle so
// that it can check it.
inline ::testing::AssertionResult sameRotation(Quaternion actual, Quaternion expected,
                                               float tolerance = kTolerance) {
  const Vector4 a{actual.x, actual.y, actual.z, actual.w};
  const Vector4 e{expected.x, expected.y, expected.z, expected.w};
  // For unit quaternions a gap of 1e-4 is about 0.023 degrees of rotation. Length counts as well,
  // so a scaled quaternion does not match.
  if ((a - e).magnitude() <= tolerance || (a + e).magnitude() <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << ::testing::PrintToString(actual) << " != " << ::testing::PrintToString(expected);
}

}  // namespace engine::test
