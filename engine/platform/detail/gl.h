#pragma once

// OpenGL 3.3 core entry points, linked from GLVND's libOpenGL. Only the platform module's
// sources include this.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <string>

namespace engine::gl {

// Owns one GL name and deletes it with the matching call.
template <void (*Delete)(GLuint)>
class Name {
 public:
  Name() = default;
  explicit Name(GLuint id) : id_(id) {}
  ~Name() { reset(); }
  Name(Name&& o) noexcept : id_(o.release()) {}
  Name& operator=(Name&& o) noexcept {
    if (this != &o) {
      reset();
      id_ = o.release();
    }
    return *this;
  }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;

  GLuint get() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  GLuint release() {
    const GLuint id = id_;
    id_ = 0;
    return id;
  }
  void reset() {
    if (id_) Delete(id_);
    id_ = 0;
  }

 private:
  GLuint id_ = 0;
};

void deleteTexture(GLuint id);
void deleteBuffer(GLuint id);
void deleteVertexArray(GLuint id);
void deleteFramebuffer(GLuint id);
void deleteRenderbuffer(GLuint id);
void deleteProgram(GLuint id);

using TextureName = Name<deleteTexture>;
using Buffer = Name<deleteBuffer>;
using VertexArray = Name<deleteVertexArray>;
using Framebuffer = Name<deleteFramebuffer>;
using Renderbuffer = Name<deleteRenderbuffer>;
using Program = Name<deleteProgram>;

TextureName makeTexture();
Buffer makeBuffer();
VertexArray makeVertexArray();
Framebuffer makeFramebuffer();
Renderbuffer makeRenderbuffer();

// The first GL error since the last call, as text; empty when there is none.
std::string takeError();

}  // namespace engine::gl
