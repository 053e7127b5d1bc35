/*
 * Each late update hands the source camera's current target texture to the renderer's material and
 * the raw image on the same object. Start runs the same step once, so the picture is set before
 * the first late update.
 */
#include "engine/platform/camera_feed.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"

namespace engine {

CASA_REFLECT(CameraFeed, "CameraFeed") {
  t.field("source", &CameraFeed::source);
  t.field("property", &CameraFeed::property);
}

void CameraFeed::start() { lateUpdate(); }

void CameraFeed::lateUpdate() {
  const Camera* camera = source.get();
  if (!camera || !camera->targetTexture) {
    // The flag is never cleared, so a component warns at most once; whatever texture was shown
    // before stays in place.
    if (!reported_)
      Log::warning("CameraFeed on '" + gameObject().name +
                   "': the source camera is unset or draws to the screen; nothing to show");
    reported_ = true;
    return;
  }
  const std::shared_ptr<Texture> image = camera->targetTexture;
  if (auto* renderer = getComponent<Renderer>()) {
    const auto material = renderer->material();
    // Writes to the material only when the target texture has been swapped.
    if (material->getTexture(property) != image) material->setTexture(property, image);
  }
  if (auto* raw = getComponent<RawImage>()) raw->texture = image;
}

}  // namespace engine
