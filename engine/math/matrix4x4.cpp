/*
 * Builds, combines and inverts 4x4 transforms. The builders start from the identity held by a
 * default Matrix4x4, or from zero for a perspective, and write just the entries that differ.
 * Transforming points and vectors goes through the matrix-vector product, with w set to 1 or 0 to
 * keep or drop translation, while inverse and determinant are computed by glm on a copy.
 */
#include "engine/math/matrix4x4.h"

#include <cmath>
#include <cstring>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "engine/math/mathf.h"

namespace engine {
namespace {

// glm stores column-major too, so the two layouts copy straight across.
glm::mat4 toGlm(const Matrix4x4& a) {
  glm::mat4 g;
  std::memcpy(&g[0][0], a.m, sizeof a.m);
  return g;
}

Matrix4x4 fromGlm(const glm::mat4& g) {
  Matrix4x4 a;
  std::memcpy(a.m, &g[0][0], sizeof a.m);
  return a;
}

}  // namespace

Matrix4x4 Matrix4x4::translate(Vector3 offset) {
  Matrix4x4 r;
  r.setColumn(3, Vector4(offset, 1.0f));
  return r;
}

// q must be unit, since the 1 - 2(...) diagonal holds only at length one. Column 2 is where
// forward lands: a 90 degree yaw (y = w = 0.7071) gives r(0, 2) = 1 and r(2, 2) = 0, so forward
// becomes right.
Matrix4x4 Matrix4x4::rotate(Quaternion q) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  Matrix4x4 r;
  r(0, 0) = 1.0f - 2.0f * (y * y + z * z);
  r(0, 1) = 2.0f * (x * y - w * z);
  r(0, 2) = 2.0f * (x * z + w * y);
  r(1, 0) = 2.0f * (x * y + w * z);
  r(1, 1) = 1.0f - 2.0f * (x * x + z * z);
  r(1, 2) = 2.0f * (y * z - w * x);
  r(2, 0) = 2.0f * (x * z - w * y);
  r(2, 1) = 2.0f * (y * z + w * x);
  r(2, 2) = 1.0f - 2.0f * (x * x + y * y);
  return r;
}

Matrix4x4 Matrix4x4::scale(Vector3 s) {
  Matrix4x4 r;
  r(0, 0) = s.x;
  r(1, 1) = s.y;
  r(2, 2) = s.z;
  return r;
}

Matrix4x4 Matrix4x4::trs(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 r = rotate(rotation);
  // Scaling each rotation column equals multiplying by a scale matrix on the right, without a full
  // product.
  for (int col = 0; col < 3; ++col) r.setColumn(col, r.getColumn(col) * scale[col]);
  r.setColumn(3, Vector4(position, 1.0f));
  return r;
}

Matrix4x4 Matrix4x4::perspective(float fovY, float aspect, float zNear, float zFar) {
  const float f = 1.0f / std::tan(fovY * mathf::deg2Rad * 0.5f);
  const float depth = zFar - zNear;
  // Starting from zero rather than identity leaves r(3, 3) at 0, so clip w is view z alone.
  Matrix4x4 r = zero();
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  // With zNear 1 and zFar 3 these two entries are 2 and -3: z = 1 gives (2 - 3) / 1 = -1, and z =
  // 3 gives (6 - 3) / 3 = 1.
  r(2, 2) = (zFar + zNear) / depth;
  r(2, 3) = -2.0f * zFar * zNear / depth;
  r(3, 2) = 1.0f;
  return r;
}

Matrix4x4 Matrix4x4::orthographic(float left, float right, float bottom, float top, float zNear,
                                  float zFar) {
  Matrix4x4 r;
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = 2.0f / (zFar - zNear);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

Matrix4x4 Matrix4x4::lookAt(Vector3 eye, Vector3 target, Vector3 up) {
  // The inverse of a rotation is its transpose, and the translation then undoes eye.
  Matrix4x4 r = rotate(Quaternion::inverse(Quaternion::lookRotation(target - eye, up)));
  r.setColumn(3, Vector4(-r.multiplyVector(eye), 1.0f));
  return r;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r = Matrix4x4::zero();
  for (int col = 0; col < 4; ++col) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
      r(row, col) = sum;
    }
  }
  return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return a.getColumn(0) * v.x + a.getColumn(1) * v.y + a.getColumn(2) * v.z + a.getColumn(3) * v.w;
}

Vector3 Matrix4x4::multiplyPoint(Vector3 p) const {
  const Vector4 r = *this * Vector4(p, 1.0f);
  // Under a perspective matrix, w is 0 for a point in the camera's own plane, and the result is
  // then not finite.
  return Vector3(r) / r.w;
}

Vector3 Matrix4x4::multiplyPoint3x4(Vector3 p) const { return Vector3(*this * Vector4(p, 1.0f)); }

Vector3 Matrix4x4::multiplyVector(Vector3 v) const { return Vector3(*this * Vector4(v, 0.0f)); }

Matrix4x4 Matrix4x4::inverse() const {
  // Only a determinant that computes to exactly 0 is caught; a nearly singular matrix is still
  // inverted and can yield very large entries.
  if (determinant() == 0.0f) return zero();
  return fromGlm(glm::inverse(toGlm(*this)));
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) r.setColumn(row, getRow(row));
  return r;
}

float Matrix4x4::determinant() const { return glm::determinant(toGlm(*this)); }

}  // namespace engine
