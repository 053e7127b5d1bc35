#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/window.h"

namespace engine {

class GlRenderBackend;
class World;

// A world played in a window: the OpenGL renderer in its render system, the window's events
// in its input and screen, its sound on the default device, the cursor lock and the quality
// settings (vertical sync; the target frame rate when vertical sync is off) applied, and each
// finished frame shown at the end of the render slot. Lives no longer than the world.
class GameWindow {
 public:
  struct Options {
    WindowSettings window;
    bool sound = true;  // false: the world stays on the silent audio backend
    // Waits for the GPU at the end of each render slot so that the measured render time is
    // the whole of it (for --stats; costs some overlap).
    bool measureRender = false;
  };

  // Null with `error` set when the window or the renderer cannot be had.
  static std::unique_ptr<GameWindow> open(World& world, const Options& options, std::string& error);
  // Puts the headless renderer back while the GL context still lives.
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  Window& window();
  GlRenderBackend& renderer();

  // The window's pending events into the world; false once the player closed the window.
  bool pumpEvents();
  // The last finished frame, UI included, as a PNG file (written atomically).
  bool saveScreenshot(const std::string& file, std::string& error);

  // Frames shown, and the seconds their render slots took in all.
  std::uint64_t framesShown() const;
  double renderSeconds() const;

 private:
  struct State;
  explicit GameWindow(std::shared_ptr<State> state);
  std::shared_ptr<State> state_;
};

}  // namespace engine
