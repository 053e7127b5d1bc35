/*
 * Creates and deletes GL objects for the owning name wrappers and turns pending GL errors into
 * text. All of it needs a current GL context, including the deletes run by the wrappers'
 * destructors.
 */
#include "engine/platform/detail/gl.h"

#include <cstdio>

namespace engine::gl {

void deleteTexture(GLuint id) { glDeleteTextures(1, &id); }
void deleteBuffer(GLuint id) { glDeleteBuffers(1, &id); }
void deleteVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
void deleteFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
void deleteRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
// Programs are deleted by id, without the count and pointer the other calls take.
void deleteProgram(GLuint id) { glDeleteProgram(id); }

namespace {
template <class Name, class Generate>
Name generated(Generate generate) {
  GLuint id = 0;
  generate(1, &id);
  return Name(id);
}
}  // namespace

TextureName makeTexture() { return generated<TextureName>(glGenTextures); }
Buffer makeBuffer() { return generated<Buffer>(glGenBuffers); }
VertexArray makeVertexArray() { return generated<VertexArray>(glGenVertexArrays); }
Framebuffer makeFramebuffer() { return generated<Framebuffer>(glGenFramebuffers); }
Renderbuffer makeRenderbuffer() { return generated<Renderbuffer>(glGenRenderbuffers); }

// GL can hold several error flags and returns one per call, so the loop drains them all and keeps
// the first. GL_INVALID_OPERATION reads "GL error 0x0502".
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
