#include "engine/io/data_folder.h"

#include <cstdlib>

namespace engine {
namespace {

std::filesystem::path& overrideFolder() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path DataFolder::path() {
  if (!overrideFolder().empty()) return overrideFolder();
  if (auto own = fromEnvironment("CASA_DATA_DIR"); !own.empty()) return own;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (auto xdg = fromEnvironment("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "casa";
  if (auto home = fromEnvironment("HOME"); !home.empty()) return home / ".local/share/casa";
  return std::filesystem::path("casa-data");
}

void DataFolder::setOverride(std::filesystem::path folder) { overrideFolder() = std::move(folder); }

bool DataFolder::ensureExists(std::string& error) {
  const auto folder = path();
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = "cannot create the data folder '" + folder.string() + "': " + ec.message();
    return false;
  }
  return true;
}

}  // namespace engine
