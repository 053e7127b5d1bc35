#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/matrix4x4.h"
#include "engine/platform/detail/gl_program.h"

namespace engine {
struct UiDrawItem;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace engine::text {
class FontAtlas;
}

namespace engine::gl {

class GpuCache;

// Draws UI items (images, raw images, text, their shadows) in list order, batched by
// texture, with alpha blending and no depth writes.
class UiPass {
 public:
  // Null with `error` set when the shaders cannot be built. A missing font is logged once
  // and only text goes undrawn.
  static std::unique_ptr<UiPass> create(std::string& error);
  ~UiPass();

  // The items `pick` accepts, through `toClip`, into the bound framebuffer of this size.
  // Screen canvases' corners are pixels; world canvases' are world positions.
  void draw(const std::vector<UiDrawItem>& items,
            const std::function<bool(const UiDrawItem&)>& pick, const Matrix4x4& toClip, int width,
            int height, bool depthTest, GpuCache& cache);
  // Between frames: the glyph atlas may start over.
  void endFrame();

 private:
  struct Vertex {
    float position[3];
    float uv[2];
    float color[4];
  };
  struct Batch {
    GLuint texture;
    bool coverage;
    std::size_t first;
    std::size_t count;
  };
  class Builder;

  UiPass() = default;
  void flush(const Matrix4x4& toClip, bool depthTest);

  ShaderProgram program_;
  VertexArray vao_;
  Buffer buffer_;
  std::unique_ptr<text::FontAtlas> atlas_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
};

}  // namespace engine::gl
