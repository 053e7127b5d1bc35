/*
 * Opens a visible or offscreen window on a new world, loads the scene and runs frames until a
 * limit, a quit or the window's closing ends them. The clock chosen at the start decides the pace:
 * real time for a visible window, fixed steps for a screenshot. The requested calls run once,
 * after the first frame or after the loop if no frame ran. Screenshot, statistics and settings
 * follow the loop, and a failure to save either file makes the exit code 1.
 */
#include "app/window_run.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/editor_call.h"
#include "engine/core/log.h"
#include "engine/io/settings_store.h"
#include "engine/platform/game_window.h"
#include "engine/render/quality_settings.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/scene_manager.h"

namespace casa {
namespace {

constexpr double screenshotFrameTime = 1.0 / 60.0;

// Wall time per frame and the render slot's share, the first frame (shaders, uploads) left
// out.
struct FrameStats {
  using Clock = std::chrono::steady_clock;
  Clock::time_point start;
  std::uint64_t frames = 0;
  double seconds = 0.0;
  double renderAtFirst = 0.0;

  void begin() { start = Clock::now(); }
  // Frame 0 only records the render time spent so far, which print() later subtracts. If that is
  // 0.5 s and the total is 0.8 s after 100 more frames, the render share is 3 ms per frame.
  void end(std::uint64_t frameIndex, const engine::GameWindow& window) {
    if (frameIndex == 0) {
      renderAtFirst = window.renderSeconds();
      return;
    }
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    ++frames;
  }
  void print(const engine::GameWindow& window, const Options& o) const {
    // A run of a single frame counts none, so nothing is printed and the averages never divide by
    // zero.
    if (frames == 0) return;
    const double n = static_cast<double>(frames);
    std::printf("stats: %llu frames at %dx%d, average frame %.3f ms, render %.3f ms\n",
                static_cast<unsigned long long>(frames), o.width, o.height, 1000.0 * seconds / n,
                1000.0 * (window.renderSeconds() - renderAtFirst) / n);
  }
};

}  // namespace

// exitCode is set for ran and failed but left alone for noWindow, so callers must look at the
// result before using it.
WindowRunResult runWindowed(const Options& options, const char* defaultScene, int& exitCode) {
  const bool offscreen = !options.screenshot.empty();
  // Screenshots step game time by exactly 1/60 s, so a given frame always looks the same.
  std::unique_ptr<engine::Clock> clock;
  if (offscreen)
    clock = std::make_unique<engine::VirtualClock>();
  else
    clock = std::make_unique<engine::RealClock>();
  engine::FrameLoop loop(std::move(clock));
  engine::World& world = loop.world();
  if (options.seed) world.random().seed(*options.seed);
  auto& settings = engine::SettingsStore::of(world);

  engine::GameWindow::Options windowOptions;
  windowOptions.window.width = options.width;
  windowOptions.window.height = options.height;
  windowOptions.window.fullscreen = options.fullscreen;
  windowOptions.window.offscreen = offscreen;
  windowOptions.sound = !offscreen;
  windowOptions.measureRender = options.stats;
  std::string error;
  // Opened before the scene is loaded, so on failure no game has started and the caller can begin
  // a fresh headless run.
  auto window = engine::GameWindow::open(world, windowOptions, error);
  if (!window) {
    if (offscreen)
      engine::Log::error("casa: cannot render offscreen: " + error);
    else
      // A display answered, yet no window came: playing on without one must not pass unseen.
      engine::Log::warning("casa: no window (" + error + ")");
    return WindowRunResult::noWindow;
  }
  // Figures of the work itself, not of the display's refresh.
  if (options.stats) engine::QualitySettings::of(world).setVSyncCount(0);

  const std::string scene = options.scene.empty() ? defaultScene : options.scene;
  if (!engine::SceneManager::of(world).loadScene(scene)) {
    exitCode = 1;
    return WindowRunResult::failed;
  }
  FrameStats stats;
  // Null with the real clock, so this pointer also tells the loop which kind of step to take.
  const auto* virtualClock = dynamic_cast<engine::VirtualClock*>(&loop.clock());
  bool callsRan = true;
  bool called = false;
  // A negative count means no limit, and testing it first keeps -1 from being cast to a huge
  // unsigned number. Unlike the headless run, --frames and --seconds both apply here, and
  // whichever is reached first ends the loop.
  for (std::uint64_t i = 0; options.frames < 0 || i < static_cast<std::uint64_t>(options.frames);
       ++i) {
    if (!window->pumpEvents() || world.quitRequested) break;
    // Tested before the frame, so --seconds 0 runs no frame at all.
    if (options.seconds >= 0 && world.time().gameTime >= options.seconds) break;
    stats.begin();
    if (virtualClock)
      loop.frame(screenshotFrameTime);
    else
      loop.frame();
    stats.end(i, *window);
    // Placed after stats.end(), which keeps the calls out of the measured time.
    if (!called) callsRan = runEditorCalls(world, options.calls);
    called = true;
  }
  // Reached without a call when the loop ended before its first frame, as with --frames 0.
  if (!called) callsRan = runEditorCalls(world, options.calls);
  // Set first from the calls; the steps below can only turn it to 1, never back to 0.
  exitCode = callsRan ? 0 : 1;
  if (offscreen && !window->saveScreenshot(options.screenshot, error)) {
    engine::Log::error("casa: screenshot '" + options.screenshot + "' not written: " + error);
    exitCode = 1;
  }
  if (options.stats) stats.print(*window, options);
  engine::Log::info("window run of '" + scene + "' ended after " +
                    std::to_string(world.time().frameCount) + " frames");
  if (!settings.save()) exitCode = 1;
  return WindowRunResult::ran;
}

}  // namespace casa
