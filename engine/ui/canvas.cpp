/*
 * Works out how a canvas maps its units to pixels and keeps a screen-space root's transform in
 * line with that. The render mode picks the pixel area, the scale mode turns it into a scale
 * factor, and the root's rect and pose follow from both. Enabling and disabling add the canvas to
 * the UI system and remove it.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {

CASA_REFLECT(Canvas, "Canvas") {
  t.field("renderMode", &Canvas::renderMode);
  t.field("sortingOrder", &Canvas::sortingOrder);
  t.field("worldCamera", &Canvas::worldCamera);
  t.field("scaleMode", &Canvas::scaleMode);
  t.field("scaleFactor", &Canvas::scaleFactor);
  t.field("referenceResolution", &Canvas::referenceResolution);
  t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  t.executionOrder(-800);
}

bool Canvas::isRootCanvas() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().getComponent<Canvas>()) return false;
  return true;
}

// Walks to the top without stopping at the first match, so the highest canvas wins; with none
// above, the canvas is its own root.
Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().getComponent<Canvas>()) root = c;
  return *root;
}

bool Canvas::drivesRoot() const { return renderMode != RenderMode::world && isRootCanvas(); }

float Canvas::effectiveScaleFactor() const {
  if (scaleMode == CanvasScaleMode::constantPixelSize)
    return std::isfinite(scaleFactor) && scaleFactor > 0.0f ? scaleFactor : 1.0f;
  const Rect pixels = pixelRect();
  const Vector2 ref = referenceResolution;
  // Written as a negated test so that NaN fails too. The warning appears once per canvas, since
  // this can be asked for repeatedly.
  if (!(ref.x > 0.0f && ref.y > 0.0f && std::isfinite(ref.x) && std::isfinite(ref.y))) {
    if (!reportedBadReference_) {
      reportedBadReference_ = true;
      Log::warning("Canvas on '" + name() + "': reference resolution must be positive; using " +
                   "scale 1");
    }
    return 1.0f;
  }
  // With an 800x600 reference and 1600x300 pixels, the logs are 1 and -1. A match of 0.5 blends
  // them to 0, giving scale 1, where averaging the ratios 2 and 0.5 would give 1.25.
  const float byWidth = std::log2(pixels.width / ref.x);
  const float byHeight = std::log2(pixels.height / ref.y);
  return std::exp2(mathf::lerp(byWidth, byHeight, matchWidthOrHeight));
}

Rect Canvas::pixelRect() const {
  // With no camera set, a screenCamera canvas falls through to the full screen.
  if (renderMode == RenderMode::screenCamera)
    if (const Camera* camera = worldCamera.get()) return camera->pixelRect();
  const Screen& screen = Screen::of(world());
  return {0.0f, 0.0f, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

Rect Canvas::rootRect() const {
  // For 1600x1200 pixels at scale 2 the size is 800x600, so the rect starts at (-400, -300).
  const Vector2 size = pixelRect().size() / effectiveScaleFactor();
  return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

Camera* Canvas::eventCamera() const {
  if (renderMode != RenderMode::world) return nullptr;
  if (Camera* camera = worldCamera.get()) return camera;
  return Camera::main(world());
}

// Puts the root at the centre of its pixel area, matching the centred rect. Each value is compared
// first, so an unchanged pose writes nothing to the transform.
void Canvas::placeRoot() {
  const Rect pixels = pixelRect();
  const float scale = effectiveScaleFactor();
  Transform& t = transform();
  const Vector3 position{pixels.center().x, pixels.center().y, 0.0f};
  if (!(t.position() == position)) t.setPosition(position);
  if (!(t.rotation() == Quaternion::identity())) t.setRotation(Quaternion::identity());
  if (!(t.localScale() == Vector3(scale, scale, scale))) t.setLocalScale({scale, scale, scale});
}

void Canvas::awake() { RectTransform::of(gameObject()).layout(); }

void Canvas::onEnable() { UiSystem::of(world()).addCanvas(*this); }

void Canvas::onDisable() {
  // Looks the system up without creating it, as it may be absent by now.
  if (auto* ui = world().findService<UiSystem>()) ui->removeCanvas(*this);
}

}  // namespace engine
