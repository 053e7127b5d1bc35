#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/log_capture.h"

namespace {

// Sets an environment variable (or clears it) for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// SDL falls back on its offscreen driver when the display does not answer; a window asked for
// must then fail (the caller warns) rather than play where nobody sees it.
TEST(Window, AskedForAWindowAndGivenOffscreenItRetriesThenFails) {
  const ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
  const ScopedEnv display("DISPLAY", ":64999");  // no server there
  const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  casa::test::LogCapture log;
  std::string error;
  EXPECT_EQ(engine::Window::open(engine::WindowSettings{}, error), nullptr);
  EXPECT_NE(error.find("asked for a window, SDL gave only its offscreen video driver"),
            std::string::npos)
      << error;
  EXPECT_EQ(log.count(engine::LogLevel::info), 2) << log.dump();  // the retries
}

}  // namespace
