// The image-effect shaders of content/shaders/ by name, so that materials can ask for them
// (Shader::find) in every build that links the window front end, headless runs included.
#include "engine/render/shader.h"

namespace engine {
namespace {

[[maybe_unused]] const bool registered = [] {
  for (const char* name : {"ImageEffects/Grayscale", "ImageEffects/Vignette", "ImageEffects/Tint",
                           "ImageEffects/Noise"})
    Shader::add({name, Shader::geometryQueue, BlendMode::opaque, false});
  return true;
}();

}  // namespace
}  // namespace engine
