#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Where the game keeps what it writes (settings, saves): the --data-dir override, else
// $CASA_DATA_DIR, else $XDG_DATA_HOME/casa, else ~/.local/share/casa. Writers create it before
// the first write (writeFileAtomically does).
class DataFolder {
 public:
  static std::filesystem::path path();
  // The command line's --data-dir; an empty path removes the override.
  static void setOverride(std::filesystem::path folder);
  static std::filesystem::path file(std::string_view name) { return path() / name; }
  // Creates the folder when missing; false with `error` set when it cannot be made.
  static bool ensureExists(std::string& error);
};

}  // namespace engine
