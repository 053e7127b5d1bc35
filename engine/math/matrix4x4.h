#pragma once

#include <cassert>

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

// Acts on column vectors (M * v), so a * b applies b first. Storage is column-major,
// m[col * 4 + row], which uploads to OpenGL without transposing. Defaults to identity.
struct Matrix4x4 {
  float m[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

  static constexpr Matrix4x4 identity() { return {}; }
  static constexpr Matrix4x4 zero() {
    Matrix4x4 r;
    for (float& v : r.m) v = 0.0f;
    return r;
  }

  constexpr float operator()(int row, int col) const {
    assert(row >= 0 && row < 4 && col >= 0 && col < 4);
    return m[col * 4 + row];
  }
  constexpr float& operator()(int row, int col) {
    assert(row >= 0 && row < 4 && col >= 0 && col < 4);
    return m[col * 4 + row];
  }
  constexpr const float* data() const { return m; }

  constexpr Vector4 getColumn(int col) const {
    return {(*this)(0, col), (*this)(1, col), (*this)(2, col), (*this)(3, col)};
  }
  constexpr Vector4 getRow(int row) const {
    return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
  }
  constexpr void setColumn(int col, Vector4 v) {
    for (int row = 0; row < 4; ++row) (*this)(row, col) = v[row];
  }
  constexpr void setRow(int row, Vector4 v) {
    for (int col = 0; col < 4; ++col) (*this)(row, col) = v[col];
  }

  static Matrix4x4 translate(Vector3 offset);
  static Matrix4x4 rotate(Quaternion q);
  static Matrix4x4 scale(Vector3 s);
  // translate * rotate * scale: scales first, then rotates, then moves.
  static Matrix4x4 trs(Vector3 position, Quaternion rotation, Vector3 scale);

  // View to OpenGL clip space. View space is ours (left-handed, the camera looks down +z), so
  // clip w = view z; view z = zNear maps to NDC z -1 and zFar to +1. fovY in degrees.
  static Matrix4x4 perspective(float fovY, float aspect, float zNear, float zFar);
  // Same depth mapping as perspective, without the divide.
  static Matrix4x4 orthographic(float left, float right, float bottom, float top, float zNear,
                                float zFar);
  // World to view for a camera at eye looking at target: the inverse of
  // trs(eye, Quaternion::lookRotation(target - eye, up), Vector3::one()).
  static Matrix4x4 lookAt(Vector3 eye, Vector3 target, Vector3 up = Vector3::up());

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend Vector4 operator*(const Matrix4x4& a, Vector4 v);

  // Full transform including the divide by w, for projections.
  Vector3 multiplyPoint(Vector3 p) const;
  // Affine only: ignores the bottom row, cheaper for ordinary transforms.
  Vector3 multiplyPoint3x4(Vector3 p) const;
  // Ignores translation.
  Vector3 multiplyVector(Vector3 v) const;

  // Zero matrix when singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;
};

}  // namespace engine
