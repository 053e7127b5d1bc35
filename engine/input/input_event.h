#pragma once

#include <string>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace engine {

// One queued device event; the front end and tests feed them, the frame's input step folds
// them into that frame's state.
struct InputEvent {
  enum class Kind {
    pointerDown,
    pointerMove,
    pointerUp,
    keyDown,
    keyUp,
    text,
    wheel,
    motion,
    releaseAll,
    frameBreak
  };
  Kind kind = Kind::frameBreak;
  int pointerId = 0;
  Vector2 position;  // pointer events; motion: the delta; wheel: the amount in y
  KeyCode key = KeyCode::none;
  std::string text;
  bool whereItIs = false;  // pointerUp: release at the pointer's position when applied
};

}  // namespace engine
