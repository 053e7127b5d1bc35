#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/reflection.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// The graybox shapes, sized like the colliders' defaults: box 1 m, sphere 1 m across, capsule
// and cylinder 2 m tall and 1 m across along y, plane 10 x 10 m facing up, quad 1 x 1 m
// facing back (toward a camera that looks along +z).
CASA_ENUM(PrimitiveType, none, box, sphere, capsule, cylinder, plane, quad)

// Triangles in local space. A triangle faces the side from which its corners run clockwise
// (left-handed axes). Each sub-mesh is drawn with the renderer's material of the same index.
// Loaded from Wavefront OBJ files (kind "Mesh"): "usemtl" starts a new sub-mesh; x is mirrored
// from the file's right-handed axes and the winding reversed with it, so fronts stay fronts.
class Mesh : public Asset {
 public:
  static const char* assetKind() { return "Mesh"; }
  // OBJ files with more are refused.
  static constexpr std::size_t maxVertices = 1u << 22;

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;             // empty or one per vertex
  std::vector<Vector2> uv;                  // empty or one per vertex
  std::vector<std::vector<int>> subMeshes;  // triangle lists of vertex indices

  // Shared, never-changing meshes; null for none.
  static std::shared_ptr<const Mesh> primitive(PrimitiveType type);
  // Empty with `error` naming the line when the text is not a usable OBJ mesh.
  static std::shared_ptr<Mesh> fromObj(std::string_view text, std::string& error);

  const Bounds& bounds() const { return bounds_; }
  void recalculateBounds();
  // Smooth normals from the triangles' areas.
  void recalculateNormals();
  std::size_t triangleCount() const;
  // False with `error` when an index is out of range or the attribute arrays disagree.
  bool validate(std::string& error) const;
  std::uint64_t version() const { return version_; }
  void markChanged() { ++version_; }

 private:
  Bounds bounds_;
  std::uint64_t version_ = 1;
};

}  // namespace engine
