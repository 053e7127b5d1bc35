/*
 * Checks matrix layout, composition, inversion and the projection and view builders. Most results
 * are compared with an independent route: separate factors, direct quaternion and vector
 * arithmetic, or a product that must be the identity. Together the tests fix the conventions:
 * column vectors, view space looking along +z, and clip depth from -1 at the near plane to 1 at
 * the far plane.
 */
#include "engine/math/matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "tests/engine/math/math_test_helpers.h"

namespace engine {
namespace {

using test::vectorNear;

::testing::AssertionResult matrixNear(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-4f) {
  for (int i = 0; i < 16; ++i) {
    if (std::fabs(a.m[i] - b.m[i]) > tol) {
      return ::testing::AssertionFailure() << "element " << i << ": " << a.m[i] << " != " << b.m[i];
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(Matrix4x4Test, StorageIsColumnMajor) {
  // Element (row, column) sits at m[column * 4 + row], so the translation in column 3 occupies
  // m[12] to m[14].
  const Matrix4x4 t = Matrix4x4::translate({1, 2, 3});
  EXPECT_EQ(t.m[12], 1);
  EXPECT_EQ(t.m[13], 2);
  EXPECT_EQ(t.m[14], 3);
  EXPECT_EQ(t(0, 3), 1);
  EXPECT_EQ(t.getRow(3), Vector4(0, 0, 0, 1));
  EXPECT_TRUE(matrixNear(Matrix4x4(), Matrix4x4::identity()));
}

TEST(Matrix4x4Test, TrsMatchesScaleThenRotateThenMoveAndInverts) {
  struct Case {
    Vector3 position, euler, scale;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
      {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
      {{-4, 0.5f, 10}, {30, -45, 60}, {2, 0.5f, 3}},
      {{100, -50, 25}, {89, 10, 200}, {0.01f, 5, 1}},
  };
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}};
  for (const Case& c : cases) {
    const Quaternion rotation = Quaternion::euler(c.euler);
    const Matrix4x4 m = Matrix4x4::trs(c.position, rotation, c.scale);
    // The last case scales x by 0.01, so its inverse contains factors of 100 that magnify
    // rounding; the looser 1e-3 tolerance allows for that.
    const Matrix4x4 inv = m.inverse();
    EXPECT_TRUE(matrixNear(m * inv, Matrix4x4::identity(), 1e-3f));
    EXPECT_TRUE(matrixNear(m, Matrix4x4::translate(c.position) * Matrix4x4::rotate(rotation) *
                                  Matrix4x4::scale(c.scale)));
    for (const Vector3& p : points) {
      const Vector3 world = m.multiplyPoint3x4(p);
      EXPECT_TRUE(vectorNear(world, c.position + rotation * Vector3::scale(c.scale, p), 1e-3f));
      // An affine matrix yields w = 1, so the perspective divide in multiplyPoint must change
      // nothing.
      EXPECT_TRUE(vectorNear(m.multiplyPoint(p), world, 1e-3f));
      EXPECT_TRUE(vectorNear(inv.multiplyPoint3x4(world), p, 1e-3f));
      // Directions take rotation and scale but not position.
      EXPECT_TRUE(vectorNear(m.multiplyVector(p), rotation * Vector3::scale(c.scale, p), 1e-3f));
    }
  }
  // A zero scale makes the matrix singular, and inverse then returns the zero matrix instead of
  // dividing by a zero determinant.
  EXPECT_TRUE(matrixNear(Matrix4x4::scale({1, 0, 1}).inverse(), Matrix4x4::zero()));
}

TEST(Matrix4x4Test, TransposeSwapsRowsAndColumns) {
  const Matrix4x4 m = Matrix4x4::trs({1, 2, 3}, Quaternion::euler(10, 20, 30), {1, 2, 3});
  const Matrix4x4 t = m.transpose();
  for (int r = 0; r < 4; ++r) {
    // Transposing only moves elements, so exact equality is required.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(t(r, c), m(c, r));
  }
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumToGlClipSpace) {
  const float fov = 60, aspect = 2, zNear = 0.5f, zFar = 100;
  const Matrix4x4 p = Matrix4x4::perspective(fov, aspect, zNear, zFar);
  // Half the frustum height at depth 1, about 0.577 for 60 degrees. Multiplied by a depth it gives
  // the top edge there, and by the aspect as well, the side edge.
  const float halfHeight = std::tan(fov * 0.5f * mathf::deg2Rad);
  // NDC depth is linear in 1 / z, so the harmonic mean of near and far lands on 0.
  const float middle = 2 / (1 / zNear + 1 / zFar);
  struct Case {
    Vector3 view, ndc;
  };
  const Case cases[] = {
      {{0, 0, zNear}, {0, 0, -1}},
      {{0, 0, zFar}, {0, 0, 1}},
      {{0, halfHeight * middle, middle}, {0, 1, 0}},
      {{-aspect * halfHeight * middle, 0, middle}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(vectorNear(p.multiplyPoint(c.view), c.ndc)) << ::testing::PrintToString(c.view);
  }
  // Clip w is view depth, so points in front have positive w.
  EXPECT_FLOAT_EQ((p * Vector4(Vector3(1, 2, 7), 1)).w, 7);

  const Matrix4x4 o = Matrix4x4::orthographic(-2, 2, -1, 1, zNear, zFar);
  // The right and bottom edges at the near plane map to 1, -1 and -1; the opposite corner at the
  // far plane is checked next.
  EXPECT_TRUE(vectorNear(o.multiplyPoint({2, -1, zNear}), {1, -1, -1}));
  EXPECT_TRUE(vectorNear(o.multiplyPoint({-2, 1, zFar}), {-1, 1, 1}));
}

TEST(Matrix4x4Test, LookAtPutsTheTargetStraightAhead) {
  struct Case {
    Vector3 eye, target, up;
  };
  // The third target is offset by (-3, 4, 12), so it must appear at depth 13. The last looks
  // straight down, parallel to up, and must still give a valid view.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 5}, Vector3::up()},
      {{1, 2, 3}, {4, 2, 3}, Vector3::up()},
      {{1, 2, 3}, {-2, 6, 15}, Vector3::up()},
      {{0, 10, 0}, {0, 0, 0}, Vector3::up()},
  };
  for (const Case& c : cases) {
    const Matrix4x4 view = Matrix4x4::lookAt(c.eye, c.target, c.up);
    const Vector3 ahead = view.multiplyPoint3x4(c.target);
    EXPECT_TRUE(vectorNear(ahead, {0, 0, Vector3::distance(c.eye, c.target)}, 1e-3f));
    EXPECT_TRUE(vectorNear(view.multiplyPoint3x4(c.eye), Vector3::zero(), 1e-3f));
    const Matrix4x4 camera =
        Matrix4x4::trs(c.eye, Quaternion::lookRotation(c.target - c.eye, c.up), Vector3::one());
    // The view matrix must be the inverse of the camera's own placement, which ties lookAt to
    // Quaternion::lookRotation, including its choice of roll when up is parallel to the view.
    EXPECT_TRUE(matrixNear(view * camera, Matrix4x4::identity(), 1e-3f));
  }
  // Up stays up on screen.
  const Matrix4x4 view = Matrix4x4::lookAt({0, 0, -5}, {3, 0, 0});
  EXPECT_GT(view.multiplyPoint3x4({3, 1, 0}).y, 0);
}

}  // namespace
}  // namespace engine
