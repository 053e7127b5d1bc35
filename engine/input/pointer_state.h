#pragma once

#include "engine/math/vector2.h"

namespace engine {

// One pointer (a touch, or the mouse) as the current frame sees it. Positions are screen
// pixels, origin bottom-left, y up. A pointer released this frame is still listed, with
// `down` false and `released` true; the next frame drops it (the mouse stays, hovering).
struct PointerState {
  int id = 0;
  Vector2 position;
  Vector2 delta;          // motion since the previous frame
  Vector2 pressPosition;  // where the current or last press began
  bool down = false;
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
  bool isMouse = false;
  double pressTime = 0;  // unscaled time of the press
};

}  // namespace engine
