/*
 * Starts one external opener process per address and keeps its pid in a process-wide list until
 * its exit status is collected. Opening first sweeps that list without blocking, then checks the
 * address and spawns; waiting runs the same sweep but blocks. A true result from open() therefore
 * means only that the opener started: a later failure shows up in the log at the next sweep.
 */
#include "engine/net/web_page.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/web_address.h"

extern char** environ;

namespace engine {
namespace {

// Keeps the program name used at launch, so an exit report stays right after setOpener() changes
// it.
struct Opened {
  pid_t pid;
  std::string program;
  std::string url;
};

struct OpenerState {
  std::string program = "xdg-open";
  std::vector<Opened> running;
};

OpenerState& state() {
  static OpenerState s;
  return s;
}

bool reportExit(const Opened& o, int status) {
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  const std::string how = WIFEXITED(status)
                              ? "exited with status " + std::to_string(WEXITSTATUS(status))
                              : "was stopped by a signal";
  Log::warning("web page opener '" + o.program + "' " + how + " for " + o.url);
  return false;
}

// Collects finished openers; with `block` waits for all. Returns how many failed.
int collect(bool block) {
  int failed = 0;
  auto& running = state().running;
  std::erase_if(running, [&](const Opened& o) {
    int status = 0;
    pid_t r = 0;
    // A signal can interrupt the wait before the child has changed state, so it is tried again.
    do {
      r = waitpid(o.pid, &status, block ? 0 : WNOHANG);
    } while (r < 0 && errno == EINTR);
    // Zero comes only from the non-blocking form: the child is still running and its entry stays.
    if (r == 0) return false;
    if (r == o.pid && !reportExit(o, status)) ++failed;
    return true;
  });
  return failed;
}

}  // namespace

bool WebPage::open(std::string_view url) {
  collect(false);
  std::string why;
  if (!isWebAddress(url, why)) {
    Log::warning("web page not opened: " + why);
    return false;
  }
  const std::string program = state().program;
  std::string address(url);
  // The argument list needs writable, null-terminated strings, hence the owned copy of the view,
  // and ends with a null pointer.
  std::vector<char*> argv{const_cast<char*>(program.c_str()), address.data(), nullptr};
  pid_t pid = 0;
  const int result = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  // posix_spawnp returns the error number instead of setting errno.
  if (result != 0) {
    Log::warning("web page opener '" + program + "' could not start for " + address + ": " +
                 std::strerror(result));
    return false;
  }
  state().running.push_back({pid, program, address});
  return true;
}

void WebPage::setOpener(std::string program) { state().program = std::move(program); }
const std::string& WebPage::opener() { return state().program; }
int WebPage::waitForOpeners() { return collect(true); }

}  // namespace engine
