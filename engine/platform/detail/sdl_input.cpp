/*
 * Translates SDL events into calls on the engine's input object. Positions are converted to
 * drawable pixels with y up, scan codes to key codes, and SDL finger ids to small ones. The finger
 * map is the only state kept between events: a touch enters it on finger down and leaves it on
 * finger up or when everything is released.
 */
#include "engine/platform/detail/sdl_input.h"

#include "engine/input/input.h"

namespace engine::sdl {
namespace {

// Holds only where both enumerations list the same keys consecutively and in the same order.
KeyCode offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

}  // namespace

KeyCode keyCode(SDL_Scancode s) {
  // The C key is two past A, so it becomes KeyCode::a + 2.
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return offset(KeyCode::a, s - SDL_SCANCODE_A);
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
    return offset(KeyCode::alpha1, s - SDL_SCANCODE_1);
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
    return offset(KeyCode::f1, s - SDL_SCANCODE_F1);
  switch (s) {
    // SDL places 0 after 9, so it cannot join the 1 to 9 range above.
    case SDL_SCANCODE_0:
      return KeyCode::alpha0;
    case SDL_SCANCODE_UP:
      return KeyCode::upArrow;
    case SDL_SCANCODE_DOWN:
      return KeyCode::downArrow;
    case SDL_SCANCODE_LEFT:
      return KeyCode::leftArrow;
    case SDL_SCANCODE_RIGHT:
      return KeyCode::rightArrow;
    case SDL_SCANCODE_SPACE:
      return KeyCode::space;
    case SDL_SCANCODE_LSHIFT:
      return KeyCode::leftShift;
    case SDL_SCANCODE_RSHIFT:
      return KeyCode::rightShift;
    case SDL_SCANCODE_LCTRL:
      return KeyCode::leftControl;
    case SDL_SCANCODE_RCTRL:
      return KeyCode::rightControl;
    case SDL_SCANCODE_LALT:
      return KeyCode::leftAlt;
    case SDL_SCANCODE_RALT:
      return KeyCode::rightAlt;
    case SDL_SCANCODE_ESCAPE:
      return KeyCode::escape;
    case SDL_SCANCODE_AC_BACK:
      return KeyCode::escape;  // a phone's back button
    case SDL_SCANCODE_RETURN:
      return KeyCode::returnKey;
    case SDL_SCANCODE_KP_ENTER:
      return KeyCode::keypadEnter;
    case SDL_SCANCODE_TAB:
      return KeyCode::tab;
    case SDL_SCANCODE_BACKSPACE:
      return KeyCode::backspace;
    case SDL_SCANCODE_DELETE:
      return KeyCode::deleteKey;
    case SDL_SCANCODE_INSERT:
      return KeyCode::insert;
    case SDL_SCANCODE_HOME:
      return KeyCode::home;
    case SDL_SCANCODE_END:
      return KeyCode::end;
    case SDL_SCANCODE_PAGEUP:
      return KeyCode::pageUp;
    case SDL_SCANCODE_PAGEDOWN:
      return KeyCode::pageDown;
    default:
      return KeyCode::none;
  }
}

// Finds the id of a known finger, or gives a new one the lowest id not in use. Without `create` an
// unknown finger yields -2, which callers filter out by testing for id >= 0.
int InputTranslator::fingerId(SDL_FingerID finger, bool create) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!create) return -2;
  int id = 0;
  // The scan restarts after each step because the map is ordered by finger, not by id. With ids
  // stored in the order 1, 0, the first pass moves from 0 to 1, the second from 1 to 2, and the
  // third finds 2 free; a single pass would hand out 1 twice.
  for (bool taken = true; taken;) {
    taken = false;
    for (const auto& [f, used] : fingers_)
      if (used == id) {
        taken = true;
        ++id;
        break;
      }
  }
  fingers_[finger] = id;
  return id;
}

bool InputTranslator::translate(const SDL_Event& e, Input& input, Vector2 size, Vector2 scale,
                                bool relativeMouse) {
  // Window units with y down become drawable pixels with y up: at a drawable height of 1200 and a
  // scale of 2, y = 100 gives 1000.
  auto mouseAt = [&](int x, int y) {
    return Vector2(static_cast<float>(x) * scale.x, size.y - static_cast<float>(y) * scale.y);
  };
  // SDL reports touches as fractions of the window, so they are multiplied by the drawable size
  // and not by the scale: (0.25, 0.25) in 800 by 600 gives (200, 450).
  auto fingerAt = [&](float x, float y) { return Vector2(x * size.x, (1.0f - y) * size.y); };
  switch (e.type) {
    case SDL_MOUSEMOTION:
      // Touches arrive as fingers; SDL's mouse copies of them would make a second pointer.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      // In relative mode only the movement is passed on, with y negated to point up.
      if (relativeMouse)
        input.mouseMotion({static_cast<float>(e.motion.xrel) * scale.x,
                           -static_cast<float>(e.motion.yrel) * scale.y});
      else
        input.pointerMove(Input::mousePointerId, mouseAt(e.motion.x, e.motion.y));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                         : e.button.button == SDL_BUTTON_RIGHT  ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
      // The left button acts as a pointer with a position, except in relative mode, where it is
      // reported as plain button 0. Buttons mapped to -1 are consumed without effect.
      if (button == 0 && !relativeMouse) {
        const Vector2 at = mouseAt(e.button.x, e.button.y);
        down ? input.pointerDown(Input::mousePointerId, at)
             : input.pointerUp(Input::mousePointerId, at);
      } else if (button >= 0) {
        down ? input.mouseButtonDown(button) : input.mouseButtonUp(button);
      }
      return true;
    }
    case SDL_MOUSEWHEEL:
      // A flipped wheel reports opposite signs; the factor turns them back.
      input.mouseWheel(e.wheel.preciseY *
                       (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
      return true;
    case SDL_FINGERDOWN:
      input.pointerDown(fingerId(e.tfinger.fingerId, true), fingerAt(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      // A finger without an id, such as one still down after releaseAll(), is ignored.
      if (const int id = fingerId(e.tfinger.fingerId, false); id >= 0)
        input.pointerMove(id, fingerAt(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERUP:
      if (const int id = fingerId(e.tfinger.fingerId, false); id >= 0) {
        input.pointerUp(id, fingerAt(e.tfinger.x, e.tfinger.y));
        // Erased only after the release is reported; from here its id can go to the next finger.
        fingers_.erase(e.tfinger.fingerId);
      }
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat counts as handled but does not reach the input object, so a held key gives one
      // keyDown.
      if (e.key.repeat) return true;
      const KeyCode key = keyCode(e.key.keysym.scancode);
      if (key != KeyCode::none) e.type == SDL_KEYDOWN ? input.keyDown(key) : input.keyUp(key);
      return true;
    }
    case SDL_TEXTINPUT:
      input.text(e.text.text);
      return true;
    default:
      return false;
  }
}

// Forgetting the fingers means that later motion or lift events of touches still held find no id
// and are dropped.
void InputTranslator::releaseAll(Input& input) {
  fingers_.clear();
  input.releaseAll();
}

}  // namespace engine::sdl
