/*
 * Compiles and links a vertex and fragment pair into a program, and looks up uniform locations
 * through a per-program cache. A failure at any stage returns an empty program and leaves the
 * reason, prefixed with the stage, in the error string.
 */
#include "engine/platform/detail/gl_program.h"

#include <vector>

namespace engine::gl {
namespace {

std::string infoLog(GLuint id, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(id, GL_INFO_LOG_LENGTH, &length)
          : glGetShaderiv(id, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the terminator and is 0 when there is no log; at least one zero byte keeps
  // the result a valid empty string.
  std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  program ? glGetProgramInfoLog(id, length, nullptr, log.data())
          : glGetShaderInfoLog(id, length, nullptr, log.data());
  return std::string(log.data());
}

GLuint compile(GLenum stage, std::string_view source, std::string& error) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.data();
  const auto length = static_cast<GLint>(source.size());
  // The length is passed explicitly because a string_view need not end in a zero.
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
            " stage: " + infoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram ShaderProgram::build(std::string_view vertexSource, std::string_view fragmentSource,
                                   std::string& error) {
  ShaderProgram out;
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return out;
  const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    // The vertex shader is a raw id with no owner, so it has to be freed by hand on this path.
    glDeleteShader(vs);
    return out;
  }
  Program program(glCreateProgram());
  glAttachShader(program.get(), vs);
  glAttachShader(program.get(), fs);
  // Attribute locations take effect at link time, so they must be bound before it. Vertex arrays
  // used with these programs have to feed the same indices.
  glBindAttribLocation(program.get(), 0, "aPosition");
  glBindAttribLocation(program.get(), 1, "aNormal");
  glBindAttribLocation(program.get(), 2, "aUv");
  glBindAttribLocation(program.get(), 3, "aColor");
  glLinkProgram(program.get());
  // Attached shaders are only flagged here; GL frees them when the program goes. Doing it before
  // the status check covers both outcomes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = GL_FALSE;
  glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "link: " + infoLog(program.get(), true);
    // The local owner deletes the failed program on return.
    return out;
  }
  out.program_ = std::move(program);
  return out;
}

// Caches -1 for unknown names as well, so an absent uniform costs one GL query. Locations stay
// valid because the program is linked just once.
GLint ShaderProgram::uniform(std::string_view name) const {
  auto it = locations_.find(std::string(name));
  if (it != locations_.end()) return it->second;
  const std::string key(name);
  const GLint location = glGetUniformLocation(program_.get(), key.c_str());
  locations_.emplace(key, location);
  return location;
}

}  // namespace engine::gl
