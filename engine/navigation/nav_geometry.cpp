/*
 * Turns boxes, spheres, capsules and triangle lists into one flat list of world-space triangles,
 * growing the bounds with each vertex. The solid shapes are built around their local origin and go
 * through addConvex(), which settles the winding, while addTriangles() keeps the winding it is
 * given. Indices are offset by the vertex count at the time of the call, so shapes can be added in
 * any order.
 */
#include "engine/navigation/nav_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Two triangles per side, indexing the corner order of addBox(). The winding is mixed: {0, 1, 2}
// on the bottom and {4, 5, 6} on the top run the same way round, so one of them faces inward until
// addConvex() turns it.
constexpr int kBoxFaces[12][3] = {{0, 1, 2}, {0, 2, 3}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                                  {3, 7, 6}, {3, 6, 2}, {0, 4, 7}, {0, 7, 3}, {1, 2, 6}, {1, 6, 5}};

}  // namespace

int NavGeometry::addVertex(Vector3 v) {
  // The first vertex seeds the bounds; growing them from zero would pull the world origin into the
  // box.
  if (vertices_.empty()) {
    min_ = max_ = v;
  } else {
    min_ = Vector3::min(min_, v);
    max_ = Vector3::max(max_, v);
  }
  vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
  // Counts vertices, not floats: the third vertex leaves 9 floats and returns 2.
  return vertexCount() - 1;
}

void NavGeometry::addTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

void NavGeometry::addBox(const Matrix4x4& m, Vector3 size) {
  const Vector3 h = size * 0.5f;
  if (!finite(h)) return;
  std::vector<Vector3> local;
  // Bottom ring y = -h, then top ring y = +h, each in the order (-x,-z) (+x,-z) (+x,+z) (-x,+z).
  for (float y : {-h.y, h.y})
    for (auto [sx, sz] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}})
      local.push_back({sx * h.x, y, sz * h.z});
  std::vector<int> faces;
  for (const auto& f : kBoxFaces) faces.insert(faces.end(), {f[0], f[1], f[2]});
  addConvex(m, local, faces);
}

void NavGeometry::addSphere(const Matrix4x4& m, float radius) {
  // With a height of twice the radius the straight part has zero length, and the two caps meet at
  // the equator.
  addCapsule(m, radius, radius * 2.0f, 1);
}

void NavGeometry::addCapsule(const Matrix4x4& m, float radius, float height, int direction) {
  if (!std::isfinite(radius) || !std::isfinite(height) || radius <= 0.0f) return;
  constexpr int kSegments = 12;
  constexpr int kRingsPerCap = 3;
  // Half the straight part between the caps. Radius 0.5 and height 2 give 0.5; a height below the
  // diameter clamps to 0, which makes a sphere.
  const float half = std::max(height * 0.5f - radius, 0.0f);
  std::vector<std::pair<float, float>> rings;  // (y, ring radius), bottom pole to top pole
  for (int i = 0; i <= kRingsPerCap; ++i) {
    // Runs from 90 degrees at the pole to 0 at the rim in steps of 30; the top cap runs back the
    // other way.
    const float a = mathf::pi * 0.5f * (1.0f - static_cast<float>(i) / kRingsPerCap);
    rings.emplace_back(-half - radius * std::sin(a), radius * std::cos(a));
  }
  for (int i = 0; i <= kRingsPerCap; ++i) {
    const float a = mathf::pi * 0.5f * static_cast<float>(i) / kRingsPerCap;
    rings.emplace_back(half + radius * std::sin(a), radius * std::cos(a));
  }
  // Swapping two coordinates mirrors the shape and so reverses its winding; addConvex() copes
  // because it tests the swapped positions. A direction other than 0 or 2 stays on Y.
  auto alongAxis = [direction](Vector3 p) {
    if (direction == 0) return Vector3{p.y, p.x, p.z};
    if (direction == 2) return Vector3{p.x, p.z, p.y};
    return p;
  };
  std::vector<Vector3> local;
  for (const auto& [y, r] : rings)
    for (int s = 0; s < kSegments; ++s) {
      const float a = 2.0f * mathf::pi * static_cast<float>(s) / kSegments;
      local.push_back(alongAxis({r * std::cos(a), y, r * std::sin(a)}));
    }
  std::vector<int> faces;
  const int ringCount = static_cast<int>(rings.size());
  for (int ring = 0; ring + 1 < ringCount; ++ring)
    for (int s = 0; s < kSegments; ++s) {
      const int a = ring * kSegments + s;
      // The modulo closes the ring: for s = 11 in ring 0 the quad is 11, 0, 12, 23.
      const int b = ring * kSegments + (s + 1) % kSegments;
      faces.insert(faces.end(), {a, b, b + kSegments, a, b + kSegments, a + kSegments});
    }
  addConvex(m, local, faces);
}

void NavGeometry::addConvex(const Matrix4x4& m, const std::vector<Vector3>& local,
                            const std::vector<int>& faces) {
  const int base = vertexCount();
  for (const auto& v : local) addVertex(m.multiplyPoint3x4(v));
  // Recast walks on triangles whose cross(b - a, c - a) points up, so each face is wound to
  // face away from the shape's centre; a mirroring matrix turns that inside out again.
  const bool mirrored = m.determinant() < 0.0f;
  for (std::size_t i = 0; i + 2 < faces.size(); i += 3) {
    const Vector3 a = local[faces[i]], b = local[faces[i + 1]], c = local[faces[i + 2]];
    const Vector3 n = Vector3::cross(b - a, c - a);
    // a + b + c is three times the face's centroid, and only the sign matters, so there is no
    // division. The test holds only for a convex shape around the origin.
    const bool outward = Vector3::dot(n, a + b + c) >= 0.0f;
    if (n.sqrMagnitude() <= 0.0f) continue;  // pole rings collapse to a point
    // An inward face under a mirroring matrix keeps its order, because the two reversals cancel
    // out.
    if (outward != mirrored) {
      addTriangle(base + faces[i], base + faces[i + 1], base + faces[i + 2]);
    } else {
      addTriangle(base + faces[i], base + faces[i + 2], base + faces[i + 1]);
    }
  }
}

void NavGeometry::addTriangles(const std::vector<Vector3>& vertices,
                               const std::vector<int>& indices, const Matrix4x4& m) {
  const int base = vertexCount();
  const int count = static_cast<int>(vertices.size());
  bool used = false;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
    // Vertices go in with the first valid triangle, so a list with none leaves the geometry and
    // its bounds untouched. A non-finite vertex is replaced, not skipped, since skipping would
    // shift the indices after it.
    if (!used) {
      for (const auto& v : vertices) addVertex(m.multiplyPoint3x4(finite(v) ? v : Vector3{}));
      used = true;
    }
    addTriangle(base + a, base + b, base + c);
  }
}

void NavGeometry::clear() {
  vertices_.clear();
  indices_.clear();
  min_ = max_ = Vector3{};
}

}  // namespace engine
