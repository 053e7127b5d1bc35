/*
 * Turns the command line into one run of the game and its exit code. Bad arguments give 2 and help
 * gives 0; otherwise the data folder is settled first, then the run goes to the window or to the
 * headless loop. The windowed path can report that no window came up, and the headless loop then
 * takes over, except for a screenshot. The headless loop drives a virtual clock by hand, so game
 * time does not depend on the machine's speed.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/editor_call.h"
#include "app/options.h"
#include "app/window_run.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/io/data_folder.h"
#include "engine/io/settings_store.h"
#include "engine/platform/window.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/frame_loop.h"
#include "engine/scene/scene_manager.h"

namespace {

// Loaded when --scene names none: the game starts in the menu.
constexpr const char* defaultScene = "menu";

// Wall time of the scene load and of each frame, for --stats without a window.
class HeadlessStats {
 public:
  using Clock = std::chrono::steady_clock;
  static double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  void add(double ms) { frames_.push_back(ms); }
  // Sorts the samples in place, so the order of the frames is lost afterwards. With no samples it
  // prints nothing, which also keeps the average from dividing by zero.
  void print(const std::string& scene, double loadMs) {
    if (frames_.empty()) return;
    double total = 0.0;
    for (double f : frames_) total += f;
    std::sort(frames_.begin(), frames_.end());
    // Picks the sample at rank q of the sorted list: with 600 frames the median is index 300. The
    // min keeps the index inside the list even for q = 1.
    const auto at = [this](double q) {
      return frames_[std::min(frames_.size() - 1, static_cast<std::size_t>(q * frames_.size()))];
    };
    std::printf(
        "stats: '%s' headless, load %.3f ms, %zu frames, average frame %.3f ms, median %.3f ms,"
        " p99 %.3f ms\n",
        scene.c_str(), loadMs, frames_.size(), total / static_cast<double>(frames_.size()), at(0.5),
        at(0.99));
  }

 private:
  std::vector<double> frames_;
};

int runHeadless(const casa::Options& options) {
  engine::FrameLoop loop(std::make_unique<engine::VirtualClock>());
  // The cast holds because the loop was built with a VirtualClock on the line above.
  auto& clock = static_cast<engine::VirtualClock&>(loop.clock());
  engine::World& world = loop.world();
  // Seeded before the scene loads, so that random draws made during loading follow the seed too.
  if (options.seed) world.random().seed(*options.seed);
  auto& settings = engine::SettingsStore::of(world);
  const std::string scene = options.scene.empty() ? defaultScene : options.scene;
  const auto loadStart = HeadlessStats::Clock::now();
  if (!engine::SceneManager::of(world).loadScene(scene)) return 1;
  const double loadMs = HeadlessStats::since(loadStart);
  HeadlessStats stats;
  constexpr double frameTime = 1.0 / 60.0;
  // --frames wins over --seconds, and with neither the run lasts 600 frames, 10 s of game time.
  // Adding 0.5 rounds to the nearest frame: 0.01 s is 0.6 frames, and 1.1 truncates to 1.
  const int frames = options.frames >= 0    ? options.frames
                     : options.seconds >= 0 ? static_cast<int>(options.seconds / frameTime + 0.5)
                                            : 600;
  bool callsRan = true;
  for (int i = 0; i < frames && !world.quitRequested; ++i) {
    clock.advance(frameTime);
    const auto frameStart = HeadlessStats::Clock::now();
    loop.frame();
    if (options.stats) stats.add(HeadlessStats::since(frameStart));
    // Runs after the frame's time is taken, so the calls do not count in the statistics.
    if (i == 0) callsRan = casa::runEditorCalls(world, options.calls);
  }
  // With zero frames the loop body is never entered, so the calls run here on the freshly loaded
  // scene.
  if (frames == 0) callsRan = casa::runEditorCalls(world, options.calls);
  if (options.stats) stats.print(scene, loadMs);
  engine::Log::info("headless run of '" + scene + "' ended after " +
                    std::to_string(world.time().frameCount) + " frames");
  // save() comes first in the condition, so settings are written even when a call failed.
  return settings.save() && callsRan ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = casa::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "casa: %s\n%s", error.c_str(), casa::usage());
    return 2;
  }
  if (options->help) {
    std::printf("%s%s", casa::usage(),
                casa::sceneList((engine::Assets::contentRoot() / "scenes").string()).c_str());
    return 0;
  }
  // Must come before the sweep below, which would otherwise clean the default folder instead of
  // the chosen one.
  if (!options->dataDir.empty()) engine::DataFolder::setOverride(options->dataDir);
  // Temporaries of writes a crash interrupted are never renamed into place: they are litter.
  if (const auto swept = engine::sweepTemporaries(engine::DataFolder::path()); swept > 0)
    engine::Log::info("casa: removed " + std::to_string(swept) +
                      " temporary files left by interrupted writes");
  if (options->headless) return runHeadless(*options);
  // A screenshot needs no display: it renders offscreen, and failing to is an error.
  const bool offscreen = !options->screenshot.empty();
  std::string why;
  if (!offscreen && !engine::Window::displayAvailable(why)) {
    engine::Log::info("casa: " + why + "; running headless");
    return runHeadless(*options);
  }
  int code = 0;
  switch (casa::runWindowed(*options, defaultScene, code)) {
    case casa::WindowRunResult::ran:
    case casa::WindowRunResult::failed:
      return code;
    case casa::WindowRunResult::noWindow:
      // A headless run draws nothing, so it could not stand in for the requested picture.
      if (offscreen) return 1;
      engine::Log::info("casa: running headless");
      return runHeadless(*options);
  }
  return 1;
}
