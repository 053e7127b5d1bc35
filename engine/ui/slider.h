#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

CASA_ENUM(SliderDirection, leftToRight, rightToLeft, bottomToTop, topToBottom)

// A value between minValue and maxValue, set by pressing and dragging along its rect (or the
// handle's area, the handle's parent, when it has a handle). onValueChanged carries the new
// value as a float whenever it changes.
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
  CASA_TYPE(Slider, Selectable)

 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::leftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  SceneEvent onValueChanged;

  float value() const { return value_; }
  // Clamped (and rounded for whole numbers); notifies when the value changes.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  float normalizedValue() const;
  void setNormalizedValue(float value);

  void awake() override;
  void onEnable() override;
  void onPointerDown(const PointerEventData& data) override;
  void onDrag(const PointerEventData& data) override;
  void onInitializePotentialDrag(const PointerEventData& data) override;

 private:
  float constrain(float value) const;
  bool set(float value, bool notify);
  void followPointer(const PointerEventData& data);
  void updateVisuals();
  int axis() const;
  bool reversed() const;

  float value_ = 0.0f;
};

}  // namespace engine
