/*
 * Checks mesh data and the bounds that renderers derive from it. Primitives and meshes read from
 * OBJ text are tested for size, winding, shared corners and material splits, and malformed text
 * for an error that says what is wrong. The renderer tests then place meshes in a headless world
 * and read bounds() after each change. Winding is judged the same way throughout: the cross
 * product of two triangle edges must point out of the front face.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "tests/engine/render/content_dir.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Mesh;
using engine::PrimitiveType;
using engine::Vector3;

// Triangle indices are ints, hence the cast. The access is not range checked, so i must be a valid
// vertex index.
Vector3 corner(const Mesh& m, int i) { return m.vertices[static_cast<std::size_t>(i)]; }

TEST(MeshTest, PrimitivesHaveTheirSizeAndFaceOutwardClockwise) {
  struct Case {
    PrimitiveType type;
    Vector3 size;
  };
  const Case cases[] = {{PrimitiveType::box, {1, 1, 1}},     {PrimitiveType::sphere, {1, 1, 1}},
                        {PrimitiveType::capsule, {1, 2, 1}}, {PrimitiveType::cylinder, {1, 2, 1}},
                        {PrimitiveType::plane, {10, 0, 10}}, {PrimitiveType::quad, {1, 1, 0}}};
  for (const auto& c : cases) {
    auto mesh = Mesh::primitive(c.type);
    ASSERT_TRUE(mesh);
    std::string error;
    // Runs before the triangles are walked, because the loop below uses their indices without
    // checking them.
    EXPECT_TRUE(mesh->validate(error)) << error;
    EXPECT_LT((mesh->bounds().size() - c.size).magnitude(), 1e-3f) << mesh->name;
    EXPECT_LT(mesh->bounds().center.magnitude(), 1e-4f) << mesh->name;
    ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
    // Seen from outside, corners run clockwise: cross(b - a, c - a) points out, along the
    // normals and away from the centre.
    const auto& tris = mesh->subMeshes.at(0);
    for (std::size_t i = 0; i < tris.size(); i += 3) {
      const Vector3 a = corner(*mesh, tris[i]), b = corner(*mesh, tris[i + 1]),
                    d = corner(*mesh, tris[i + 2]);
      const Vector3 face = Vector3::cross(b - a, d - a);
      // Where a sphere or capsule narrows to its pole, two corners can nearly coincide. The area
      // is then close to zero and the cross product has no dependable direction.
      if (face.magnitude() < 1e-6f) continue;  // pole slivers
      const Vector3 normal = mesh->normals[static_cast<std::size_t>(tris[i])];
      ASSERT_GT(Vector3::dot(face, normal), 0) << mesh->name << " triangle " << i / 3;
      // The flat shapes are centred on the origin, so their triangle centres lie in the plane of
      // the face and this product would be 0. Only solid shapes can be tested against the centre.
      if (c.type != PrimitiveType::plane && c.type != PrimitiveType::quad) {
        ASSERT_GT(Vector3::dot(face, (a + b + d) / 3.0f), 0) << mesh->name << " triangle " << i / 3;
      }
    }
  }
  EXPECT_EQ(Mesh::primitive(PrimitiveType::none), nullptr);
  // A value outside the enum, as a cast could produce, gives null just like none.
  EXPECT_EQ(Mesh::primitive(static_cast<PrimitiveType>(77)), nullptr);
  EXPECT_EQ(Mesh::primitive(PrimitiveType::quad)->normals[0], Vector3::back());
}

TEST(MeshTest, ObjFacesShareCornersMirrorXAndSplitByMaterial) {
  // Negative indices count back from the latest entry: with four positions, -4, -2 and -1 are
  // corners 1, 3 and 4, so the triangle repeats corners of the quad.
  const char* text = R"(# a quad and a triangle
v 0 0 0
v 1 0 0
v 1 1 0
v 0 1 0
vt 0 0
vt 1 0
vt 1 1
vt 0 1
vn 0 0 1
usemtl wood
f 1/1/1 2/2/1 3/3/1 4/4/1
usemtl metal
f -4/-4/-1 -2/-2/-1 -1/-1/-1
)";
  std::string error;
  auto mesh = Mesh::fromObj(text, error);
  ASSERT_TRUE(mesh) << error;
  // Each usemtl starts a new submesh. The quad is split into two triangles, hence 6 indices, and
  // the single triangle gives 3.
  ASSERT_EQ(mesh->subMeshes.size(), 2u);
  EXPECT_EQ(mesh->subMeshes[0].size(), 6u);
  EXPECT_EQ(mesh->subMeshes[1].size(), 3u);
  // Corners are merged when position, texture coordinate and normal all match, and this holds
  // across submeshes too.
  EXPECT_EQ(mesh->vertices.size(), 4u) << "equal corners are one vertex";
  EXPECT_EQ(mesh->vertices[1], Vector3(-1, 0, 0));
  EXPECT_EQ(mesh->normals[0], Vector3(0, 0, 1));
  EXPECT_EQ(mesh->uv[2], engine::Vector2(1, 1));
  // The file's counter-clockwise front (seen from +z) stays the front after the mirror.
  const auto& t = mesh->subMeshes[0];
  // Mirroring x alone would turn the z of this cross product from +1 to -1, so the loader must
  // also reverse the order of the corners.
  const Vector3 face = Vector3::cross(corner(*mesh, t[1]) - corner(*mesh, t[0]),
                                      corner(*mesh, t[2]) - corner(*mesh, t[0]));
  EXPECT_GT(face.z, 0);
  EXPECT_TRUE(mesh->validate(error));

  // Without vn lines the normal comes from the face. These corners run clockwise seen from +z, so
  // it points to -z.
  auto noNormals = Mesh::fromObj("v 0 0 0\nv 0 1 0\nv 1 0 0\nf 1 2 3\n", error);
  ASSERT_TRUE(noNormals) << error;
  EXPECT_EQ(noNormals->normals[0], Vector3(0, 0, -1)) << "made from the winding";
}

TEST(MeshTest, MalformedObjIsRefusedWithTheLine) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  // OBJ indices start at 1, so 0 is refused, as is 9 with no texture coordinates given. A nan is
  // refused although it may parse as a number, and text without faces, even empty text, is an
  // error rather than an empty mesh.
  const Case cases[] = {{"v 0 0\n", "line 1"},
                        {"v 0 0 0\nv 1 x 0\n", "line 2"},
                        {"v 0 0 0\nv 1 0 0\nf 1 2\n", "3 corners"},
                        {"v 0 0 0\nf 1 2 3\n", "out-of-range"},
                        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "line 4"},
                        {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/9 2 3\n", "out-of-range"},
                        {"v 0 0 nan\n", "line 1"},
                        {"v 0 0 0\n", "no faces"},
                        {"", "no faces"}};
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Mesh::fromObj(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(MeshTest, MeshAssetsLoadFromObjFilesOnly) {
  casa::test::ContentDir content;
  content.write("meshes/tri.obj", "v 0 0 0\nv 0 1 0\nv 1 0 0\nf 1 2 3\n");
  // The file exists, so the refusal comes from its type and not from a missing file; the message
  // must name the type that is accepted.
  content.write("meshes/tri.fbx", "binary");
  std::string error;
  auto mesh = engine::Assets::load<Mesh>("meshes/tri.obj", error);
  ASSERT_TRUE(mesh) << error;
  EXPECT_EQ(mesh->triangleCount(), 1u);
  EXPECT_FALSE(engine::Assets::load<Mesh>("meshes/tri.fbx", error));
  EXPECT_NE(error.find(".obj"), std::string::npos);
}

TEST(MeshTest, RendererBoundsEncloseTheMovedMesh) {
  casa::test::HeadlessWorld w;
  auto& go = w.create("crate");
  go.transform().setPosition({1, 2, 3});
  go.transform().setLocalScale({2, 4, 2});
  go.transform().setEulerAngles({0, 45, 0});
  go.addComponent<engine::MeshFilter>().primitive = PrimitiveType::box;
  auto& r = go.addComponent<engine::MeshRenderer>();
  const engine::Bounds b = r.bounds();
  EXPECT_EQ(b.center, Vector3(1, 2, 3));
  // Half the scaled width is 1. Turned by 45 degrees, the box reaches cos 45 + sin 45 = 1.414
  // along x, while the height is untouched by a turn about y.
  EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-4f);  // a 2 m square turned 45 degrees
  EXPECT_NEAR(b.extents.y, 2, 1e-4f);

  auto& bare = w.add<engine::MeshRenderer>("no filter");
  bare.transform().setPosition({5, 0, 0});
  // Without a mesh the bounds shrink to a point at the object's position, not at the world origin.
  EXPECT_EQ(bare.bounds().center, Vector3(5, 0, 0));
  EXPECT_EQ(bare.bounds().extents, Vector3::zero());

  auto& root = w.create("hips");
  root.transform().setPosition({0, 1, 0});
  auto& skinned = w.add<engine::SkinnedMeshRenderer>("body");
  // The bounds follow the root bone and not the renderer's own object: body was never moved, yet
  // the centre is at the height of hips.
  skinned.rootBone = &root.transform();
  skinned.localBoundsSize = {1, 2, 1};
  EXPECT_EQ(skinned.bounds().center, Vector3(0, 1, 0));
  EXPECT_EQ(skinned.bounds().size(), Vector3(1, 2, 1));
}

// Bounds are kept between frames: every change that moves them must show at the next read.
TEST(MeshTest, RendererBoundsFollowEveryChangeAfterAFirstRead) {
  casa::test::HeadlessWorld w;
  auto& parent = w.create("shelf");
  auto& go = w.create("crate");
  go.transform().setParent(&parent.transform());
  auto& r = go.addComponent<engine::MeshRenderer>();
  // This read matters for more than its value: it lets the renderer store its bounds before the
  // filter exists. Each later check likewise follows a read made before the change.
  EXPECT_EQ(r.bounds().extents, Vector3::zero()) << "no filter yet";
  auto& filter = go.addComponent<engine::MeshFilter>();
  filter.primitive = PrimitiveType::box;
  EXPECT_EQ(r.bounds().size(), Vector3(1, 1, 1)) << "a filter added later";
  // Only the parent moves; the crate's own local position stays the same, so watching that alone
  // would miss the change.
  parent.transform().setPosition({0, 3, 0});
  EXPECT_EQ(r.bounds().center, Vector3(0, 3, 0)) << "the parent moved";
  filter.primitive = PrimitiveType::plane;
  EXPECT_NEAR(r.bounds().size().x, 10.0f, 1e-3f) << "another primitive";
  auto own = std::make_shared<Mesh>();
  own->vertices = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
  // The vertices are set directly, so the mesh's bounds must be worked out again by hand. They run
  // from 0 to 2 in x and y, giving (2, 2, 0).
  own->recalculateBounds();
  filter.mesh = own;
  EXPECT_EQ(r.bounds().size(), Vector3(2, 2, 0)) << "a mesh asset";
  // The filter still holds the same mesh pointer, so comparing pointers would not reveal this
  // change.
  own->vertices[1] = {4, 0, 0};
  own->recalculateBounds();
  EXPECT_EQ(r.bounds().size(), Vector3(4, 2, 0)) << "the mesh edited in place";
  w.world().destroy(filter);
  // Read with no step in between: a destroyed filter must stop counting at once, not at the next
  // frame.
  EXPECT_EQ(r.bounds().extents, Vector3::zero()) << "the filter destroyed";
}

}  // namespace
