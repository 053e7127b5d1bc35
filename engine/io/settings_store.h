#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace engine {

// Integer flags the menus keep between runs, in one file of the data folder. A set changes
// memory only; save writes the file (crash-safe), and the app saves at a clean exit. A file
// that cannot be read as settings (torn, not JSON, too large, not a regular file) is moved
// aside as `settings.json.ilegible` (then `.ilegible2`, ...) with one error, and the store
// starts empty, so the next save cannot destroy what the old file still held.
class SettingsStore : public Service {
 public:
  static constexpr const char* defaultFileName = "settings.json";
  // A few dozen flags take a few hundred bytes; anything near this is not a settings file.
  static constexpr std::size_t maxFileBytes = std::size_t{1} << 20;
  // The suffix the game's unreadable saves get too, so a player finds them alike.
  static constexpr const char* asideSuffix = ".ilegible";

  // Loads `file` now; a missing file is an empty store.
  explicit SettingsStore(std::filesystem::path file);
  // The game's store (data folder / settings.json), loaded when first asked for.
  static SettingsStore& of(World& world);

  const std::filesystem::path& file() const { return file_; }
  bool has(std::string_view key) const;
  int get(std::string_view key, int fallback = 0) const;
  void set(std::string_view key, int value);
  void remove(std::string_view key);
  void removeAll() { values_.clear(); }
  std::size_t size() const { return values_.size(); }

  bool save(std::string& error) const;
  bool save() const;  // logs a failure
  // Drops unsaved changes and reads the file again.
  void reload();

 private:
  void keepAside(const std::string& why) const;

  std::filesystem::path file_;
  std::map<std::string, int, std::less<>> values_;
};

}  // namespace engine
