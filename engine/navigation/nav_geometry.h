#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace engine {

// World-space triangles the navigation mesh is built from. Shapes are given in their own space
// (centred on the origin) with a local-to-world matrix, as colliders describe them.
class NavGeometry {
 public:
  void addBox(const Matrix4x4& localToWorld, Vector3 size);
  void addSphere(const Matrix4x4& localToWorld, float radius);
  // direction: 0 = X, 1 = Y, 2 = Z; height includes both caps.
  void addCapsule(const Matrix4x4& localToWorld, float radius, float height, int direction);
  // Indices are three per triangle into `vertices`; triangles with a bad index are dropped.
  void addTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& indices,
                    const Matrix4x4& localToWorld = Matrix4x4::identity());
  void clear();

  bool empty() const { return indices_.empty(); }
  int vertexCount() const { return static_cast<int>(vertices_.size() / 3); }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
  // Packed x, y, z per vertex and three indices per triangle, as Recast takes them.
  const std::vector<float>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  Vector3 boundsMin() const { return min_; }
  Vector3 boundsMax() const { return max_; }

 private:
  // Convex shape centred on its local origin; faces are wound outward here.
  void addConvex(const Matrix4x4& localToWorld, const std::vector<Vector3>& local,
                 const std::vector<int>& faces);
  int addVertex(Vector3 v);
  void addTriangle(int a, int b, int c);

  std::vector<float> vertices_;
  std::vector<int> indices_;
  Vector3 min_;
  Vector3 max_;
};

}  // namespace engine
