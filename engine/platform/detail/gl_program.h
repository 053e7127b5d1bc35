#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/platform/detail/gl.h"

namespace engine::gl {

// A linked vertex + fragment program with its uniform locations looked up once per name.
class ShaderProgram {
 public:
  // Empty with `error` holding the compiler's or linker's log.
  static ShaderProgram build(std::string_view vertexSource, std::string_view fragmentSource,
                             std::string& error);

  explicit operator bool() const { return static_cast<bool>(program_); }
  GLuint id() const { return program_.get(); }
  // -1 when the program has no such active uniform.
  GLint uniform(std::string_view name) const;

 private:
  Program program_;
  mutable std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::gl
