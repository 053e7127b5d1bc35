/*
 * Loads shader text from the content folder's shader directory and maps an effect's name to its
 * fragment file, reporting failures through the caller's error string.
 */
#include "engine/platform/detail/shader_source.h"

#include <fstream>
#include <iterator>

#include "engine/core/assets.h"

namespace engine::gl {

std::optional<std::string> readShaderSource(std::string_view file, std::string& error) {
  const std::string path = "shaders/" + std::string(file);
  std::filesystem::path resolved;
  if (!Assets::resolve(path, resolved)) {
    error = "shader '" + path + "' is not a content path";
    return std::nullopt;
  }
  // Binary mode keeps the bytes as stored, without line-end translation.
  std::ifstream in(resolved, std::ios::binary);
  if (!in) {
    error = "shader '" + resolved.string() + "' cannot be opened";
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string effectShaderFile(std::string_view shaderName) {
  return std::string(shaderName) + ".frag";
}

}  // namespace engine::gl
