/*
 * Gives a world its Screen, added on first request, and refuses sizes below one pixel, so aspect()
 * never divides by zero.
 */
#include "engine/render/screen.h"

#include <string>

#include "engine/core/log.h"

namespace engine {

Screen& Screen::of(World& world) {
  if (auto* s = world.findService<Screen>()) return *s;
  return world.addService(std::make_unique<Screen>());
}

void Screen::setSize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::warning("Screen: refused size " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  width_ = width;
  height_ = height;
}

}  // namespace engine
