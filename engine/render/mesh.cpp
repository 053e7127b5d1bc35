/*
 * Generates the built-in primitive shapes and works out a mesh's derived data: bounds, normals and
 * triangle counts, plus a consistency check. Each shape function feeds corners to a Builder, which
 * settles the winding, and ends with finish(), which computes the bounds and turns the result into
 * a shared const mesh. Mesh::primitive() builds all the shapes on its first call and hands out the
 * same instances afterwards.
 */
#include "engine/render/mesh.h"

#include <array>
#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

namespace {

// Builds a primitive; every triangle is turned to face along its corners' normals, so the
// shapes below only list corners and never worry about winding.
struct Builder {
  Mesh mesh;

  // triangle() appends to sub-mesh 0, so it has to exist from the start.
  Builder() { mesh.subMeshes.emplace_back(); }

  int vertex(Vector3 p, Vector3 n, Vector2 t) {
    mesh.vertices.push_back(p);
    mesh.normals.push_back(n);
    mesh.uv.push_back(t);
    return static_cast<int>(mesh.vertices.size()) - 1;
  }

  void triangle(int a, int b, int c) {
    const auto& v = mesh.vertices;
    const auto& n = mesh.normals;
    const Vector3 face = Vector3::cross(v[b] - v[a], v[c] - v[a]);
    // Only the sign matters, so nothing is normalised. Corners (0,0,0), (1,0,0), (0,0,1) with
    // normals up give face (0,-1,0) and a dot product of -3, so b and c trade places.
    if (Vector3::dot(face, n[a] + n[b] + n[c]) < 0.0f) std::swap(b, c);
    mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {a, b, c});
  }

  // The corners must go round the outline, in either direction; a and c are the ends of the shared
  // diagonal.
  void quad(int a, int b, int c, int d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }

  // A grid of rows x (columns + 1) corners, the last column repeating the first for the uv
  // seam; `at(row, column)` gives position and normal.
  template <class F>
  void grid(int rows, int columns, F at) {
    // Lets a grid follow vertices that are already in the mesh.
    const int first = static_cast<int>(mesh.vertices.size());
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c <= columns; ++c) {
        auto [p, n] = at(r, c);
        // u runs 0 to 1 along a row and v falls from 1 in the first row to 0 in the last. It takes
        // at least two rows, as rows - 1 is the divisor.
        vertex(p, n, {static_cast<float>(c) / columns, 1.0f - static_cast<float>(r) / (rows - 1)});
      }
    auto index = [&](int r, int c) { return first + r * (columns + 1) + c; };
    for (int r = 0; r + 1 < rows; ++r)
      for (int c = 0; c < columns; ++c)
        quad(index(r, c), index(r + 1, c), index(r + 1, c + 1), index(r, c + 1));
  }

  std::shared_ptr<const Mesh> finish(const char* name) {
    mesh.name = name;
    mesh.path = std::string("primitive:") + name;
    mesh.recalculateBounds();
    // The mesh is moved out, so the builder is spent after this call.
    return std::make_shared<const Mesh>(std::move(mesh));
  }
};

constexpr int segments = 24;

Vector3 around(int segment, float radius, float y) {
  // Segment 6 of 24 is a quarter turn and gives (0, y, radius). Segment 24 lands on segment 0
  // again, up to rounding, which closes the grid's seam.
  const float phi = 2.0f * mathf::pi * static_cast<float>(segment) / segments;
  return {radius * std::cos(phi), y, radius * std::sin(phi)};
}

// Each face gets four corners of its own, 24 in all, because a shared corner could hold only one
// normal and the edges would not be sharp.
std::shared_ptr<const Mesh> makeBox() {
  Builder b;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      Vector3 n;
      n[axis] = side;
      Vector3 u, v;
      // u and v are half-edges along the other two axes, taken cyclically: for the y faces they
      // lie along z and x.
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      const Vector3 c = n * 0.5f;
      const int i0 = b.vertex(c - u - v, n, {0, 0});
      const int i1 = b.vertex(c + u - v, n, {1, 0});
      const int i2 = b.vertex(c + u + v, n, {1, 1});
      const int i3 = b.vertex(c - u + v, n, {0, 1});
      b.quad(i0, i1, i2, i3);
    }
  return b.finish("box");
}

// Rings from the top pole down; a capsule splits at the equator into two offset hemispheres.
std::shared_ptr<const Mesh> makeRound(bool capsule) {
  constexpr int rings = 16;
  std::vector<std::pair<float, float>> thetaAndOffset;
  for (int r = 0; r <= rings; ++r) {
    const float theta = mathf::pi * static_cast<float>(r) / rings;
    if (!capsule) {
      thetaAndOffset.emplace_back(theta, 0.0f);
    } else {
      // At the equator, r = 8, both conditions hold, so that ring is listed twice, at +0.5 and
      // -0.5. The quads between the two copies form the straight side, and the capsule has 18 rows
      // against the sphere's 17.
      if (r <= rings / 2) thetaAndOffset.emplace_back(theta, 0.5f);
      if (r >= rings / 2) thetaAndOffset.emplace_back(theta, -0.5f);
    }
  }
  Builder b;
  b.grid(static_cast<int>(thetaAndOffset.size()), segments, [&](int r, int c) {
    const auto [theta, offset] = thetaAndOffset[static_cast<std::size_t>(r)];
    // sin(theta) as ring radius and cos(theta) as height make a unit vector, which serves as the
    // normal and, halved, as the position on a sphere of radius 0.5.
    const Vector3 n = around(c, std::sin(theta), std::cos(theta));
    return std::pair{n * 0.5f + Vector3(0.0f, offset, 0.0f), n};
  });
  return b.finish(capsule ? "capsule" : "sphere");
}

std::shared_ptr<const Mesh> makeCylinder() {
  Builder b;
  // The side has outward normals and the caps below add vertices of their own with vertical ones,
  // which keeps the rim sharp: 50 side and 50 cap vertices.
  b.grid(2, segments, [](int r, int c) {
    const Vector3 n = around(c, 1.0f, 0.0f);
    return std::pair{n * 0.5f + Vector3(0.0f, r == 0 ? 1.0f : -1.0f, 0.0f), n};
  });
  for (float y : {1.0f, -1.0f}) {
    const Vector3 n(0.0f, y, 0.0f);
    const int centre = b.vertex({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    const int first = static_cast<int>(b.mesh.vertices.size());
    for (int c = 0; c < segments; ++c) {
      const Vector3 p = around(c, 0.5f, y);
      b.vertex(p, n, {0.5f + p.x, 0.5f + p.z});
    }
    // The modulo joins the last slice to the first rim corner: c = 23 uses first + 23 and first.
    for (int c = 0; c < segments; ++c) b.triangle(centre, first + c, first + (c + 1) % segments);
  }
  return b.finish("cylinder");
}

std::shared_ptr<const Mesh> makePlane() {
  constexpr int cells = 10;
  Builder b;
  // 11 x 11 corners one unit apart, from -5 to 5 on x and from 5 down to -5 on z, centred on the
  // origin.
  b.grid(cells + 1, cells, [](int r, int c) {
    return std::pair{Vector3(static_cast<float>(c) - 5.0f, 0.0f, 5.0f - static_cast<float>(r)),
                     Vector3::up()};
  });
  return b.finish("plane");
}

std::shared_ptr<const Mesh> makeQuad() {
  Builder b;
  const Vector3 n = Vector3::back();
  const int i0 = b.vertex({-0.5f, -0.5f, 0.0f}, n, {0, 0});
  const int i1 = b.vertex({0.5f, -0.5f, 0.0f}, n, {1, 0});
  const int i2 = b.vertex({0.5f, 0.5f, 0.0f}, n, {1, 1});
  const int i3 = b.vertex({-0.5f, 0.5f, 0.0f}, n, {0, 1});
  b.quad(i0, i1, i2, i3);
  return b.finish("quad");
}

}  // namespace

std::shared_ptr<const Mesh> Mesh::primitive(PrimitiveType type) {
  // The order must follow PrimitiveType, because the index is the enum value less one.
  static const std::array<std::shared_ptr<const Mesh>, 6> shapes{
      makeBox(), makeRound(false), makeRound(true), makeCylinder(), makePlane(), makeQuad()};
  const int index = static_cast<int>(type) - 1;
  // Value 0 gives index -1, so it yields null, like any value past the last shape.
  if (index < 0 || index >= static_cast<int>(shapes.size())) return nullptr;
  return shapes[static_cast<std::size_t>(index)];
}

void Mesh::recalculateBounds() {
  if (vertices.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from a real vertex, not from zero, keeps the origin out of the bounds of a mesh that
  // lies away from it.
  Vector3 lo = vertices.front(), hi = vertices.front();
  for (const Vector3& v : vertices) {
    lo = Vector3::min(lo, v);
    hi = Vector3::max(hi, v);
  }
  bounds_ = Bounds::minMax(lo, hi);
  markChanged();
}

// Sums the face normals at each vertex, so triangles sharing a vertex blend smoothly and split
// vertices keep a hard edge. The direction comes from the index order; existing normals are
// discarded.
void Mesh::recalculateNormals() {
  normals.assign(vertices.size(), Vector3::zero());
  const auto count = static_cast<int>(vertices.size());
  for (const auto& list : subMeshes)
    for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
      const int a = list[i], b = list[i + 1], c = list[i + 2];
      // Bad indices are skipped, so this can run on a mesh that validate() would refuse.
      if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
      // Unnormalised: larger triangles weigh more.
      const Vector3 face = Vector3::cross(
          vertices[static_cast<std::size_t>(b)] - vertices[static_cast<std::size_t>(a)],
          vertices[static_cast<std::size_t>(c)] - vertices[static_cast<std::size_t>(a)]);
      for (int k : {a, b, c}) normals[static_cast<std::size_t>(k)] += face;
    }
  for (Vector3& n : normals) n = n.normalized();
  markChanged();
}

std::size_t Mesh::triangleCount() const {
  std::size_t n = 0;
  // Divided per sub-mesh, so leftover indices do not add up across lists: two lists of 4 count as
  // 2 triangles.
  for (const auto& list : subMeshes) n += list.size() / 3;
  return n;
}

// Reports the first problem found and leaves error untouched on success. Normals and uv are
// optional, but when present there must be one per vertex.
bool Mesh::validate(std::string& error) const {
  if (!normals.empty() && normals.size() != vertices.size()) {
    error = "mesh '" + name + "' has " + std::to_string(normals.size()) + " normals for " +
            std::to_string(vertices.size()) + " vertices";
    return false;
  }
  if (!uv.empty() && uv.size() != vertices.size()) {
    error = "mesh '" + name + "' has " + std::to_string(uv.size()) + " uv for " +
            std::to_string(vertices.size()) + " vertices";
    return false;
  }
  for (std::size_t s = 0; s < subMeshes.size(); ++s) {
    if (subMeshes[s].size() % 3 != 0) {
      error = "mesh '" + name + "' sub-mesh " + std::to_string(s) + " is not whole triangles";
      return false;
    }
    for (int i : subMeshes[s])
      if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) {
        error = "mesh '" + name + "' sub-mesh " + std::to_string(s) + " uses vertex " +
                std::to_string(i) + " of " + std::to_string(vertices.size());
        return false;
      }
  }
  return true;
}

}  // namespace engine
