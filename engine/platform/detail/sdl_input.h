#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace engine {
class Input;
}

namespace engine::sdl {

// Keys by position, as SDL's scan codes give them.
KeyCode keyCode(SDL_Scancode scancode);

// Turns SDL's input events into the engine's, in pixels of the drawable (bottom-left origin,
// y up). Touch fingers get small ids from 0 up, reused once lifted.
class InputTranslator {
 public:
  // `scale` is drawable pixels per window unit (HiDPI), `height` the drawable height.
  // True when the event was an input event.
  bool translate(const SDL_Event& event, Input& input, Vector2 drawableSize, Vector2 scale,
                 bool relativeMouse);
  void releaseAll(Input& input);

 private:
  int fingerId(SDL_FingerID finger, bool create);

  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine::sdl
