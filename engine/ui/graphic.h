#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {

class Canvas;
class RectTransform;

// Something drawn on a canvas: a colour, and whether it takes pointers. Alpha never matters
// to pointers: an invisible pad still takes touches. A cross-fade eases a tint that multiplies
// the colour, leaving the colour itself as authored.
class Graphic : public Behaviour {
  CASA_TYPE(Graphic, Behaviour)

 public:
  Color color = Color::white();
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  // The nearest canvas above, or none.
  Canvas* canvas() const;
  // The colour to draw, with the tint applied (canvas groups not included).
  Color drawColor() const { return color * tint_; }
  Color tint() const { return tint_; }

  void crossFadeColor(Color target, float seconds, bool ignoreTimeScale, bool useAlpha = true);
  void crossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale);

  void setColor(Color value) { color = value; }

  void awake() override;
  void update() override;

 private:
  Color tint_ = Color::white();
  Color fadeFrom_ = Color::white();
  Color fadeTo_ = Color::white();
  float fadeSeconds_ = 0.0f;
  float fadeElapsed_ = 0.0f;
  bool fadeUnscaled_ = false;
  bool fading_ = false;
};

}  // namespace engine
