#pragma once

#include "engine/core/world.h"

namespace engine {

// What the game wants of the desktop cursor. Locked: hidden and held in the window, with the
// mouse's motion still reaching the look axes (first-person look); unlocked for menus. The
// window front end applies it every frame; headless runs only keep the values.
class Cursor : public Service {
 public:
  static Cursor& of(World& world);

  bool locked() const { return locked_; }
  void setLocked(bool locked) { locked_ = locked; }

 private:
  bool locked_ = false;
};

}  // namespace engine
