/*
 * Holds a graphic's tint fade and its links to the canvas and rect. Both fade calls end in
 * crossFadeColor, which either sets the tint at once or stores a start, target and duration. The
 * per-frame update then moves the tint until the fade ends.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

CASA_REFLECT(Graphic, "Graphic") {
  t.field("color", &Graphic::color);
  t.field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::awake() { RectTransform::of(gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::of(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject().getComponentInParent<Canvas>(true); }

void Graphic::crossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha) {
  if (!useAlpha) target.a = tint_.a;
  // Written as a negation so that NaN, like zero or a negative duration, takes the immediate path
  // and never becomes a divisor in update.
  if (!(seconds > 0.0f)) {
    tint_ = target;
    fading_ = false;
    return;
  }
  // Starting from the current tint lets a new fade replace a running one without a jump.
  fadeFrom_ = tint_;
  fadeTo_ = target;
  fadeSeconds_ = seconds;
  fadeElapsed_ = 0.0f;
  fadeUnscaled_ = ignoreTimeScale;
  fading_ = true;
}

void Graphic::crossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
  Color target = tint_;
  target.a = alpha;
  crossFadeColor(target, seconds, ignoreTimeScale);
}

void Graphic::update() {
  if (!fading_) return;
  const Time& t = time();
  fadeElapsed_ += fadeUnscaled_ ? t.unscaledDeltaTime() : t.deltaTime();
  const float f = fadeElapsed_ / fadeSeconds_;
  tint_ = Color::lerp(fadeFrom_, fadeTo_, f);
  if (f >= 1.0f) fading_ = false;
}

}  // namespace engine
