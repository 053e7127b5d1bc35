#pragma once

#include <string>
#include <string_view>

namespace engine {

// Opens an http or https address in the desktop's browser through its opener program, with the
// address as the one argument and no shell between.
class WebPage {
 public:
  // False, with the reason logged, for a refused address or an opener that could not start.
  static bool open(std::string_view url);

  // The opener program (looked up on PATH); "xdg-open" unless set, e.g. by a test.
  static void setOpener(std::string program);
  static const std::string& opener();

  // Waits for every opener still running and logs those that failed; returns how many failed.
  // Finished openers are also collected by each open().
  static int waitForOpeners();
};

}  // namespace engine
