#pragma once

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_hit.h"

namespace engine {

// One pointer's event state, kept across frames while the pointer lives. Handlers receive it
// read-only except for the two things they may change: marking the event used (the remaining
// handlers on the same object then do not get it) and, from onInitializePotentialDrag,
// turning the drag threshold off.
class PointerEventData {
 public:
  int pointerId = 0;
  bool isMouse = false;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  double clickTime = 0;  // unscaled time of the last click
  int clickCount = 0;    // clicks in a quick run, 1 for a single click
  bool dragging = false;
  bool eligibleForClick = false;

  Ref<GameObject> pointerEnter;     // the object under the pointer
  Ref<GameObject> pointerPress;     // the object that took the press (got down, or clicks)
  Ref<GameObject> rawPointerPress;  // the object hit by the press
  Ref<GameObject> pointerDrag;      // the object that takes the drag
  std::optional<PointerHit> currentHit;
  std::optional<PointerHit> pressHit;

  // The camera a handler should convert this pointer's positions with (empty for
  // screen-space canvases).
  Camera* pressEventCamera() const { return pressHit ? pressHit->camera.get() : nullptr; }
  Camera* enterEventCamera() const { return currentHit ? currentHit->camera.get() : nullptr; }

  bool used() const { return used_; }
  void use() const { used_ = true; }
  void reset() const { used_ = false; }

  mutable bool useDragThreshold = true;

 private:
  mutable bool used_ = false;
};

}  // namespace engine
