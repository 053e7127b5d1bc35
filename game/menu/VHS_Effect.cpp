/*
 * Redraws the camera's picture through a material whose parameters are renewed for each frame.
 * onRenderImage calls Preparar, which picks the shader, copies the public fields into the material
 * and adds random jitter, and then draws the source into the target with it. Because the fields
 * are read again each time, changes made from outside show without a restart.
 */
#include "game/menu/VHS_Effect.h"

#include "engine/core/random.h"
#include "engine/render/graphics.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace {
// The shaders are content/shaders/<name>.frag; the window renderer finds them by these names.
[[maybe_unused]] const bool registrados = [] {
  // This runs during static initialisation, so both names are registered before any component can
  // ask for them.
  for (const char* nombre : {VHS_Effect::shaderVHS, VHS_Effect::shaderVHSLineas})
    engine::Shader::add({nombre, engine::Shader::geometryQueue, engine::BlendMode::opaque, false});
  return true;
}();
}  // namespace

CASA_REFLECT(VHS_Effect, "VHS_Effect") {
  t.field("_VHS_Material", &VHS_Effect::VHS_Material);
  t.field("_VHSNoise", &VHS_Effect::VHSNoise);
  t.field("_textureIntensity", &VHS_Effect::_textureIntensity);
  t.field("_verticalOffset", &VHS_Effect::_verticalOffset);
  t.field("offsetColor", &VHS_Effect::offsetColor);
  t.field("_OffsetDistortion", &VHS_Effect::OffsetDistortion);
  t.field("_scan", &VHS_Effect::_scan);
  t.field("_adjustLines", &VHS_Effect::_adjustLines);
  t.field("_scanLinesColor", &VHS_Effect::_scanLinesColor);
}

void VHS_Effect::start() {
  if (VHS_Material) VHS_Material->setFloat(desplazamientoVertical, _verticalOffset);
}

void VHS_Effect::Preparar(engine::Material& m) {
  engine::Random& azar = random();
  // The shader is chosen anew each frame, so _scan can be switched while the effect runs.
  if (_scan) {
    m.setShader(shaderVHSLineas);
    m.setColor(colorLineas, _scanLinesColor);
    m.setFloat(ajusteLineas, _adjustLines);
  } else {
    m.setShader(shaderVHS);
  }
  m.setFloat(desplazamientoDistorsion, OffsetDistortion);
  m.setFloat(desplazamientoColor, offsetColor);
  m.setFloat(cantidadAleatoria, azar.range(0.0f, 0.6f));
  m.setTexture(texturaRuido, VHSNoise);
  // The new drift builds on the last one kept in the material, a random walk: from 0.10 a step of
  // 0.02 gives 0.12, and the next step starts there.
  m.setFloat(deriva, m.getFloat(deriva) + azar.range(-0.03f, 0.03f));
  m.setFloat(intensidadTextura, _textureIntensity);
  const float v = _verticalOffset;
  if (v == 0) {
    m.setFloat(desplazamientoVertical, 0);
    // Only a draw of exactly 1 causes a jump; the next frame sets the offset back to 0 first.
    if (azar.range(0, 150) == 1) m.setFloat(desplazamientoVertical, azar.range(-0.5f, 0.5f));
  } else if (v > 0) {
    // The result stays between 0 and v: with 0.076, a draw of 0.05 gives 0.026. The branch below
    // mirrors this for negative values.
    m.setFloat(desplazamientoVertical, v - azar.range(0.0f, v));
  } else {
    m.setFloat(desplazamientoVertical, v + azar.range(0.0f, -v));
  }
  offsetColor = m.getFloat(desplazamientoColor);
}

void VHS_Effect::onRenderImage(engine::RenderTexture& source, engine::RenderTexture& target) {
  if (!VHS_Material) {
    logErrorOnce("material", "field '_VHS_Material' is not set; the picture is drawn plain");
    // The target still needs a picture, so the source is copied unchanged.
    engine::Graphics::blit(source, target);
    return;
  }
  Preparar(*VHS_Material);
  engine::Graphics::blit(source, target, VHS_Material);
}
