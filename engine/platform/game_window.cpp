/*
 * Joins a window and an OpenGL renderer to a world's frame loop. open() creates both, gives the
 * renderer to the world's render system and adds two hooks around rendering: the early one notes
 * the start time and passes on the drawable size, the late one calls show() to measure, swap and
 * pace the frame. The hooks share State through weak pointers, so they do nothing once the
 * GameWindow is gone.
 */
#include "engine/platform/game_window.h"

#include <stb_image_write.h>

#include <chrono>
#include <string_view>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/cursor.h"
#include "engine/io/atomic_file.h"
#include "engine/platform/detail/gl.h"
#include "engine/platform/gl_render_backend.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/runtime/clock_service.h"

namespace engine {
namespace {

using Steady = std::chrono::steady_clock;

}  // namespace

struct GameWindow::State {
  // A plain reference that the destructor still uses, so the world must outlive the GameWindow.
  World& world;
  std::unique_ptr<Window> window;
  GlRenderBackend* renderer = nullptr;  // owned by the world's render system
  bool measureRender = false;
  int swapInterval = -1;  // as last set; -1 before the first frame
  double lastShown = -1.0;
  Steady::time_point renderStart;
  std::uint64_t frames = 0;
  double renderSeconds = 0.0;

  explicit State(World& w) : world(w) {}

  void applyQuality() {
    const auto& quality = QualitySettings::of(world);
    const int interval = quality.vSyncCount();
    // Checked on each frame, but the driver is called only when the setting changes.
    if (interval != swapInterval) {
      // Drivers that know only 0 and 1 get 1 for any vertical sync.
      if (!window->setSwapInterval(interval) && interval > 1) window->setSwapInterval(1);
      // Stores the requested value even if the fallback was used, so a refused interval is not
      // tried again on each frame.
      swapInterval = interval;
    }
  }

  // The target frame rate, when vertical sync does not pace the frames already.
  void capFrameRate() {
    const auto& quality = QualitySettings::of(world);
    Clock* clock = ClockService::find(world);
    if (!clock || quality.vSyncCount() > 0 || quality.targetFrameRate() <= 0) return;
    // With a target of 50 and the last frame at 10.000 s, the next is due at 10.020. At 10.005
    // this sleeps 0.013 s and spins through the last 2 ms, because a sleep may overrun.
    const double due = lastShown + 1.0 / quality.targetFrameRate();
    if (lastShown >= 0.0 && clock->now() < due) {
      const double rest = due - clock->now() - 0.002;
      if (rest > 0.0) clock->sleep(rest);
      clock->spinUntil(due);
    }
    // Counts from the actual time rather than the due time, so a late frame is not followed by a
    // burst of short ones.
    lastShown = clock->now();
  }

  void show() {
    // Waits for the GPU, so the measured time covers the drawing itself and not just the issuing
    // of commands. The time is added up before the swap, which keeps vertical sync and the frame
    // cap out of it.
    if (measureRender) glFinish();
    renderSeconds += std::chrono::duration<double>(Steady::now() - renderStart).count();
    window->setRelativeMouse(Cursor::of(world).locked());
    applyQuality();
    window->swap();
    capFrameRate();
    ++frames;
  }
};

std::unique_ptr<GameWindow> GameWindow::open(World& world, const Options& options,
                                             std::string& error) {
  auto state = std::make_shared<State>(world);
  // The window comes first because the renderer needs a GL context. Both failures return before
  // any hook is added.
  state->window = Window::open(options.window, error);
  if (!state->window) return nullptr;
  auto renderer = GlRenderBackend::create(world, error);
  if (!renderer) return nullptr;
  // Taken before the unique_ptr is moved into the render system below.
  state->renderer = renderer.get();
  state->measureRender = options.measureRender;
  Log::info("window: " + state->window->description());

  Screen::of(world).setSize(state->window->drawableWidth(), state->window->drawableHeight());
  RenderSystem::of(world).setBackend(std::move(renderer));
  if (options.sound) AudioSystem::of(world).useDevice();

  // The render system's hook sits at 0: timing starts before it, the frame is shown after it.
  std::weak_ptr<State> weak = state;
  world.addHook(FrameSlot::render, -1000, [weak] {
    if (auto s = weak.lock()) {
      s->renderStart = Steady::now();
      // Read again each frame, so a resized window takes effect at the next rendering.
      s->renderer->setPresentSize(s->window->drawableWidth(), s->window->drawableHeight());
    }
  });
  world.addHook(FrameSlot::render, 1000, [weak] {
    if (auto s = weak.lock()) s->show();
  });
  return std::unique_ptr<GameWindow>(new GameWindow(std::move(state)));
}

GameWindow::GameWindow(std::shared_ptr<State> state) : state_(std::move(state)) {}

GameWindow::~GameWindow() {
  // Runs before state_ is released, so the renderer can free its GL objects while the window still
  // exists.
  if (auto* system = state_->world.findService<RenderSystem>()) system->setBackend(nullptr);
}

Window& GameWindow::window() { return *state_->window; }
GlRenderBackend& GameWindow::renderer() { return *state_->renderer; }

bool GameWindow::pumpEvents() { return state_->window->pumpEvents(state_->world); }

std::uint64_t GameWindow::framesShown() const { return state_->frames; }
double GameWindow::renderSeconds() const { return state_->renderSeconds; }

bool GameWindow::saveScreenshot(const std::string& file, std::string& error) {
  const RenderTexture& screen = RenderSystem::of(state_->world).screenTexture();
  const std::vector<Color32> pixels = state_->renderer->readPixels(screen);
  const int w = screen.width(), h = screen.height();
  // The width is tested too, since an empty screen has zero pixels and would match the product 0.
  if (pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) || w == 0) {
    error = "no finished frame to save";
    return false;
  }
  // Image files run top row first; the screen's alpha means nothing on a picture.
  std::vector<Color32> rows(pixels.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Flips the rows: with h = 3, output row 0 reads row 2.
      Color32 c = pixels[static_cast<std::size_t>(h - 1 - y) * w + x];
      c.a = 255;
      rows[static_cast<std::size_t>(y) * w + x] = c;
    }
  std::string png;
  // The encoder hands over its output in pieces through a C callback, so the string travels as the
  // context pointer. Encoding to memory first means a failure leaves the file untouched.
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, w, h, 4, rows.data(), w * 4)) {
    error = "PNG encoding failed";
    return false;
  }
  return writeFileAtomically(file, png, error);
}

}  // namespace engine
