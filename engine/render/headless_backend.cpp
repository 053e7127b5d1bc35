/*
 * Carries out the backend operations as plain fills and copies on the textures, so a material has
 * no effect on a headless blit.
 */
#include "engine/math/mathf.h"
#include "engine/render/render_backend.h"
#include "engine/render/texture.h"

namespace engine {

void HeadlessBackend::clear(RenderTexture& target, const Rect& area, CameraClearFlags flags,
                            Color color) {
  // No sky is drawn headless; a skybox clear leaves the background colour like a solid one.
  if (flags != CameraClearFlags::skybox && flags != CameraClearFlags::solidColor) return;
  // Both edges are rounded and the size is their difference, so areas sharing an edge meet without
  // gap or overlap: 0 to 10.4 and 10.4 to 20 fill columns 0-9 and 10-19.
  const int x = mathf::roundToInt(area.x), y = mathf::roundToInt(area.y);
  target.fillRect(x, y, mathf::roundToInt(area.xMax()) - x, mathf::roundToInt(area.yMax()) - y,
                  Color32(color));
}

void HeadlessBackend::blit(const Texture& source, RenderTexture& target, const Material*) {
  target.copyFrom(source);
}

void HeadlessBackend::composite(const Texture& source, RenderTexture& target, const Rect& area) {
  // Only the area's corner is passed on; its width and height play no part.
  target.copyRegion(source, mathf::roundToInt(area.x), mathf::roundToInt(area.y));
}

void RenderBackend::readPixels(const RenderTexture& source, Texture& destination) {
  destination.copyFrom(source);
}

}  // namespace engine
