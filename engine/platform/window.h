#pragma once

#include <memory>
#include <string>

namespace engine {

class World;

struct WindowSettings {
  std::string title = "Casa";
  int width = 1280;  // drawable pixels asked for
  int height = 720;
  bool fullscreen = false;
  bool resizable = true;
  // No display needed: SDL's offscreen driver on EGL (Mesa's software rasteriser where there
  // is no GPU). For screenshots and render tests.
  bool offscreen = false;
};

// An SDL2 window with a current OpenGL 3.3 core context, and the events it receives. One at a
// time per process.
class Window {
 public:
  // Null with `error` set when SDL's video or the GL context cannot be had.
  static std::unique_ptr<Window> open(const WindowSettings& settings, std::string& error);
  // Whether SDL's default video driver starts here (a display is reachable); `why` says
  // what failed.
  static bool displayAvailable(std::string& why);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  int drawableWidth() const;
  int drawableHeight() const;
  // The driver's name and the GL renderer, for the log.
  std::string description() const;

  // 0 off, 1 every vertical blank; false when the driver refuses.
  bool setSwapInterval(int interval);
  void swap();
  bool fullscreen() const;
  void setFullscreen(bool on);
  // Relative mouse mode: the cursor is hidden and held, motion still arrives.
  void setRelativeMouse(bool on);
  bool relativeMouse() const;

  // Moves every pending event into the world's input (pointers, touches, keys, text, wheel,
  // motion) and screen size. F11 and Alt+Enter toggle fullscreen. False once the window was
  // asked to close.
  bool pumpEvents(World& world);

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
