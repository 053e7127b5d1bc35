#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::gl {

// The text of content/shaders/<file>; nothing, with `error` naming the file, when it cannot
// be read.
std::optional<std::string> readShaderSource(std::string_view file, std::string& error);

// The fragment stage an image-effect shader of this name lives in: "ImageEffects/Vignette"
// reads shaders/ImageEffects/Vignette.frag.
std::string effectShaderFile(std::string_view shaderName);

}  // namespace engine::gl
