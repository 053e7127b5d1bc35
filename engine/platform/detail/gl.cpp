#include "engine/platform/detail/gl.h"

#include <cstdio>

namespace engine::gl {

void deleteTexture(GLuint id) { glDeleteTextures(1, &id); }
void deleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
void deleteVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
void deleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
void deleteRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
void deleteProgram(GLuint id) { glDeleteProgram(id); }

TextureName makeTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  return TextureName(id);
}

Buffer makeBuffer() {
  GLuint id = 0;
  glGenBuffers(1, &id);
  return Buffer(id);
}

VertexArray makeVertexArray() {
  GLuint id = 0;
  glGenVertexArrays(1, &id);
  return VertexArray(id);
}

Framebuffer makeFramebuffer() {
  GLuint id = 0;
  glGenFramebuffers(1, &id);
  return Framebuffer(id);
}

Renderbuffer makeRenderbuffer() {
  GLuint id = 0;
  glGenRenderbuffers(1, &id);
  return Renderbuffer(id);
}

std::string takeError() {
  std::string first;
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
    if (first.empty()) {
      char text[32];
      std::snprintf(text, sizeof text, "GL error 0x%04x", e);
      first = text;
    }
  return first;
}

}  // namespace engine::gl
