/*
 * Registers the television shader and draws the camera's picture through it, or copies the picture
 * unchanged when there is no material.
 */
#include "game/menu/TV_Effect.h"

#include "engine/render/graphics.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace {
// The variable exists for its initialiser, which registers the shader during static
// initialisation.
[[maybe_unused]] const bool registrado = [] {
  engine::Shader::add(
      {TV_Effect::shaderTV, engine::Shader::geometryQueue, engine::BlendMode::opaque, false});
  return true;
}();
}  // namespace

CASA_REFLECT(TV_Effect, "TV_Effect") {
  t.field("_TV_Material", &TV_Effect::TV_Material);
  t.field("_hardScan", &TV_Effect::_hardScan);
  t.field("_resolution", &TV_Effect::_resolution);
}

void TV_Effect::onRenderImage(engine::RenderTexture& source, engine::RenderTexture& target) {
  if (!TV_Material) {
    logErrorOnce("material", "field '_TV_Material' is not set; the picture is drawn plain");
    engine::Graphics::blit(source, target);
    return;
  }
  // The values are written again at each draw, so a change to `_resolution` shows in the next
  // picture.
  TV_Material->setShader(shaderTV);
  TV_Material->setFloat(escaneoDuro, _hardScan);
  TV_Material->setFloat(resolucion, _resolution);
  engine::Graphics::blit(source, target, TV_Material);
}
