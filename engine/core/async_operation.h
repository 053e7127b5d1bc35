#pragma once

namespace engine {

class World;

// Work that finishes over several frames (scene loads, web requests); advanced once per frame
// in the asynchronous slot while registered with the world.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool isDone() const = 0;
  virtual float progress() const { return isDone() ? 1.0f : 0.0f; }
  virtual void advance(World& /*world*/) {}
};

}  // namespace engine
