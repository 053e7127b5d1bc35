/*
 * Finds the world's Cursor service, creating it on first use.
 */
#include "engine/input/cursor.h"

namespace engine {

Cursor& Cursor::of(World& world) {
  if (auto* s = world.findService<Cursor>()) return *s;
  return world.addService(std::make_unique<Cursor>());
}

}  // namespace engine
