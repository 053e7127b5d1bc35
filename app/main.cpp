#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/core/log.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/frame_loop.h"

namespace {

int runHeadless(const casa::Options& options) {
  engine::FrameLoop loop(std::make_unique<engine::VirtualClock>());
  auto& clock = static_cast<engine::VirtualClock&>(loop.clock());
  if (options.seed) loop.world().random().seed(*options.seed);
  loop.world().createScene(options.scene.empty() ? "empty" : options.scene);
  constexpr double frameTime = 1.0 / 60.0;
  const int frames = options.frames >= 0 ? options.frames
                     : options.seconds >= 0
                         ? static_cast<int>(options.seconds / frameTime + 0.5)
                         : 600;
  for (int i = 0; i < frames && !loop.world().quitRequested; ++i) {
    clock.advance(frameTime);
    loop.frame();
  }
  engine::Log::info("headless run ended after " + std::to_string(loop.world().time().frameCount) +
                    " frames");
  return 0;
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
    std::printf("%s", casa::usage());
    return 0;
  }
  return runHeadless(*options);
}
