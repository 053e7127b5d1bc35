#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/detail/gl.h"

namespace engine {
class Mesh;
class RenderTexture;
class Texture;
}  // namespace engine

namespace engine::gl {

// GPU copies of meshes, textures and render textures, keyed by the engine object. A copy is
// refreshed when the object's version moves on, and dropped after some frames unused. Render
// textures are the other way round: the GPU holds the image, and the CPU pixels are uploaded
// again only when something changed them on the CPU side (a resize, a fill, a pixel write).
class GpuCache {
 public:
  struct MeshBuffers {
    VertexArray vao;
    Buffer vertices;
    Buffer indices;
    std::vector<std::pair<GLsizei, GLsizei>> subMeshes;  // first index, index count
    std::uint64_t version = 0;
    std::weak_ptr<const Mesh> owner;
    std::uint64_t lastUsed = 0;
    bool usable = false;
  };
  struct Target {
    Framebuffer framebuffer;
    TextureName color;
    Renderbuffer depth;
    int width = 0;
    int height = 0;
    std::uint64_t cpuVersion = 0;
    std::uint64_t lastUsed = 0;
  };

  GpuCache();
  ~GpuCache();

  void beginFrame(std::uint64_t frame) { frame_ = frame; }
  // Drops copies nobody used for a while.
  void prune();

  // Null when the mesh is unusable (its error is logged once).
  const MeshBuffers* mesh(const std::shared_ptr<const Mesh>& mesh);
  // A texture to sample, with its filter and wrap applied; render textures give their image.
  GLuint texture(const Texture& texture);
  GLuint white() const { return white_.get(); }
  // The framebuffer of a render texture, brought up to date with its CPU side.
  Target& target(RenderTexture& texture);
  // The GPU image of a render texture, bottom row first; empty when it has none.
  std::vector<std::uint8_t> readPixels(const RenderTexture& texture);

 private:
  struct TextureCopy {
    TextureName id;
    int width = 0;
    int height = 0;
    std::uint64_t version = 0;
    std::uint64_t lastUsed = 0;
  };

  bool upload(const Mesh& mesh, MeshBuffers& buffers);
  void uploadTarget(const RenderTexture& texture, Target& target);

  std::unordered_map<const Mesh*, MeshBuffers> meshes_;
  std::unordered_map<const engine::Texture*, TextureCopy> textures_;
  std::unordered_map<const RenderTexture*, Target> targets_;
  TextureName white_;
  std::uint64_t frame_ = 0;
};

// Applies an engine texture's filter and wrap modes to the bound 2D texture.
void applySampling(const engine::Texture& texture, bool hasMipmaps);

}  // namespace engine::gl
