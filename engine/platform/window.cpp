#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/detail/gl.h"
#include "engine/platform/detail/sdl_input.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

std::string sdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// Drivers SDL falls back on that show nothing.
bool invisible(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

// A display that is busy at the moment SDL opens it makes SDL fall back on an invisible driver;
// a window asked for is retried on the display a few times, and never played invisibly.
bool startVideo(bool offscreen, std::string& error) {
  constexpr int attempts = 3;
  constexpr Uint32 pauseMs = 250;
  const bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  for (int attempt = 1;; ++attempt) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = sdlError("video");
      return false;
    }
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (offscreen || chosen || !invisible(driver)) return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (attempt == attempts) {
      error = "asked for a window, SDL gave only its " + driver + " video driver " +
              std::to_string(attempts) + " times (display busy or gone)";
      return false;
    }
    // A busy display often answers the next time; only a display lost for good is a warning.
    Log::info("window: SDL gave its " + driver +
              " video driver instead of the display; trying the display again");
    SDL_Delay(pauseMs);
  }
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  sdl::InputTranslator input;
  bool fullscreen = false;
  // Drivers without relative mode (offscreen) refuse it on every ask: say so once.
  bool relativeMouseRefused = false;

  ~Impl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  Vector2 drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }
  // Drawable pixels per window unit, for HiDPI displays.
  Vector2 scale() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const Vector2 d = drawableSize();
    return {w > 0 ? d.x / static_cast<float>(w) : 1.0f, h > 0 ? d.y / static_cast<float>(h) : 1.0f};
  }
};

bool Window::displayAvailable(std::string& why) {
  // A driver asked for by name is taken as it is (kmsdrm on a console, offscreen on purpose).
  const bool chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    why = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = sdlError("no display");
    return false;
  }
  const std::string driver = SDL_GetCurrentVideoDriver();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // SDL falls back on drivers that show nothing; that is no display for a player.
  if (!chosen && invisible(driver)) {
    why = "no display (only SDL's " + driver + " video driver starts)";
    return false;
  }
  return true;
}

std::unique_ptr<Window> Window::open(const WindowSettings& settings, std::string& error) {
  // The environment's choice of driver must not win over an offscreen run.
  if (settings.offscreen)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  else
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  if (!startVideo(settings.offscreen, error)) return nullptr;
  auto impl = std::make_unique<Impl>();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the frame is drawn in framebuffers of our own
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  impl->window =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       std::max(1, settings.width), std::max(1, settings.height), flags);
  if (!impl->window) {
    error = sdlError("window");
    return nullptr;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    error = sdlError("OpenGL 3.3 core context");
    return nullptr;
  }
  impl->fullscreen = settings.fullscreen;
  SDL_StartTextInput();
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

int Window::drawableWidth() const { return static_cast<int>(impl_->drawableSize().x); }
int Window::drawableHeight() const { return static_cast<int>(impl_->drawableSize().y); }

std::string Window::description() const {
  auto text = [](GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return std::string(s ? s : "?");
  };
  return std::string("video driver ") + SDL_GetCurrentVideoDriver() + ", OpenGL " +
         text(GL_VERSION) + " on " + text(GL_RENDERER);
}

bool Window::setSwapInterval(int interval) { return SDL_GL_SetSwapInterval(interval) == 0; }

void Window::swap() { SDL_GL_SwapWindow(impl_->window); }

bool Window::fullscreen() const { return impl_->fullscreen; }

void Window::setFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    impl_->fullscreen = on;
  else
    Log::warning(sdlError("fullscreen"));
}

void Window::setRelativeMouse(bool on) {
  if (relativeMouse() == on || (on && impl_->relativeMouseRefused)) return;
  if (SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE) != 0) {
    impl_->relativeMouseRefused = on;
    Log::warning(sdlError("relative mouse mode"));
  }
}

bool Window::relativeMouse() const { return SDL_GetRelativeMouseMode() == SDL_TRUE; }

bool Window::pumpEvents(World& world) {
  Input& input = Input::of(world);
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      open = false;
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        const Vector2 size = impl_->drawableSize();
        Screen::of(world).setSize(static_cast<int>(size.x), static_cast<int>(size.y));
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        impl_->input.releaseAll(input);
      }
      continue;
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat &&
        (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
         (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT))))
      setFullscreen(!impl_->fullscreen);
    impl_->input.translate(e, input, impl_->drawableSize(), impl_->scale(), relativeMouse());
  }
  return open;
}

}  // namespace engine
