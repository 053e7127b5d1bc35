/*
 * Turns a pointer position into a value, and the value into anchors. A press or drag goes through
 * followPointer, which finds the fraction along the area and hands it by setNormalizedValue to
 * set, where it is constrained, stored, shown and then announced. Fill and handle are moved by
 * their anchors alone.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/ui_space.h"

namespace engine {

CASA_REFLECT(Slider, "Slider") {
  t.field("fillRect", &Slider::fillRect);
  t.field("handleRect", &Slider::handleRect);
  t.field("direction", &Slider::direction);
  t.field("minValue", &Slider::minValue);
  t.field("maxValue", &Slider::maxValue);
  t.field("wholeNumbers", &Slider::wholeNumbers);
  t.field("value", &Slider::value_);
  t.field("onValueChanged", &Slider::onValueChanged);
  t.op("SetValue", &Slider::setValue);
}

int Slider::axis() const {
  return direction == SliderDirection::leftToRight || direction == SliderDirection::rightToLeft ? 0
                                                                                                : 1;
}

bool Slider::reversed() const {
  return direction == SliderDirection::rightToLeft || direction == SliderDirection::topToBottom;
}

// A non-finite value, +infinity included, becomes the lower bound. The bounds may come in either
// order. With 0..10 and whole numbers, 12.3 gives 10 and 3.6 gives 4.
float Slider::constrain(float v) const {
  const float low = std::min(minValue, maxValue);
  const float high = std::max(minValue, maxValue);
  if (!std::isfinite(v)) v = low;
  v = mathf::clamp(v, low, high);
  return wholeNumbers ? std::round(v) : v;
}

// The new value is compared after constraining, so setting 15 on a 0..10 slider already at 10
// notifies nobody. Visuals are refreshed even then, and before the event, so listeners find value
// and anchors in step.
bool Slider::set(float v, bool notify) {
  v = constrain(v);
  const bool changed = v != value_;
  value_ = v;
  updateVisuals();
  if (changed && notify) onValueChanged.invoke(Value(value_));
  return changed;
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

float Slider::normalizedValue() const {
  // A range of no length has no fraction, so it reads as 0.
  if (minValue == maxValue) return 0.0f;
  return mathf::inverseLerp(minValue, maxValue, value_);
}

void Slider::setNormalizedValue(float v) { setValue(mathf::lerp(minValue, maxValue, v)); }

void Slider::awake() {
  RectTransform::of(gameObject());
  // Reflection can write value_ directly, past setValue, so it is constrained here without
  // notifying.
  value_ = constrain(value_);
}

void Slider::onEnable() { updateVisuals(); }

void Slider::updateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect.get()) {
    Vector2 low = Vector2::zero();
    Vector2 high = Vector2::one();
    // At 0.3 the fill spans 0..0.3 along the axis, or 0.7..1 when reversed; the other axis stays
    // 0..1.
    if (reversed()) {
      low[a] = 1.0f - n;
    } else {
      high[a] = n;
    }
    fill->setAnchors(low, high);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 low = Vector2::zero();
    Vector2 high = Vector2::one();
    // Both anchors meet along the axis, so the handle's length there is its size delta alone.
    low[a] = high[a] = reversed() ? 1.0f - n : n;
    handle->setAnchors(low, high);
  }
}

void Slider::followPointer(const PointerEventData& data) {
  if (!isInteractable()) return;
  RectTransform* area = nullptr;
  if (RectTransform* handle = handleRect.get()) area = handle->parentRect();
  if (!area) area = &RectTransform::of(gameObject());
  Vector2 local;
  if (!UiSpace::screenPointToLocalPointInRectangle(*area, data.position, data.pressEventCamera(),
                                                   local))
    return;
  const Rect r = area->rect();
  const int a = axis();
  const float extent = r.size()[a];
  // Written as a negation so that NaN is refused along with zero and negative extents.
  if (!(extent > 0.0f)) return;
  // The local point is relative to the pivot, so the box's corner is taken off first: in a box 200
  // wide starting at -100, 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
  float n = mathf::clamp01((local[a] - r.position()[a]) / extent);
  if (reversed()) n = 1.0f - n;
  setNormalizedValue(n);
}

void Slider::onPointerDown(const PointerEventData& data) {
  Selectable::onPointerDown(data);
  followPointer(data);
}

void Slider::onDrag(const PointerEventData& data) { followPointer(data); }

void Slider::onInitializePotentialDrag(const PointerEventData& data) {
  data.useDragThreshold = false;
}

}  // namespace engine
