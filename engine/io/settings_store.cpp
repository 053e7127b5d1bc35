/*
 * Keeps integer settings in a map and mirrors them in a JSON object on disk. The constructor and
 * reload fill the map from the file, get, set and remove touch only memory, and save writes the
 * whole map back. A file that does not read as a JSON object is moved aside during reload, before
 * a later save can write to its path.
 */
#include "engine/io/settings_store.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/io/data_folder.h"
#include "engine/io/json_nesting.h"

namespace engine {
namespace {

bool fitsInt(const nlohmann::json& v) {
  // Unsigned comes first because the library counts unsigned values as integers too:
  // 18446744073709551615 read as int64 would turn into -1 and pass. Fractions such as 1.5 fail
  // both tests.
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
  if (!v.is_number_integer()) return false;
  const auto i = v.get<std::int64_t>();
  return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) { reload(); }

SettingsStore& SettingsStore::of(World& world) {
  if (auto* s = world.findService<SettingsStore>()) return *s;
  return world.addService(std::make_unique<SettingsStore>(DataFolder::file(defaultFileName)));
}

// The map's transparent comparator lets a string_view be looked up without building a string.
bool SettingsStore::has(std::string_view key) const { return values_.find(key) != values_.end(); }

int SettingsStore::get(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

void SettingsStore::set(std::string_view key, int value) { values_[std::string(key)] = value; }

void SettingsStore::remove(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

bool SettingsStore::save(std::string& error) const {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values_) doc[key] = value;
  // With replace, a key that is not valid UTF-8 gets substitute characters; by default dump would
  // throw.
  return writeFileAtomically(
      file_, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", error);
}

bool SettingsStore::save() const {
  std::string error;
  if (save(error)) return true;
  Log::error("settings: " + error);
  return false;
}

void SettingsStore::reload() {
  // Cleared first, so every early return below leaves an empty store.
  values_.clear();
  std::error_code ec;
  // A link to nowhere is no settings file, but it is not missing either: it goes aside.
  if (std::filesystem::symlink_status(file_, ec).type() == std::filesystem::file_type::not_found)
    return;
  std::string text, why;
  nlohmann::json doc;
  if (readWholeFile(file_, text, why, maxFileBytes)) {
    std::string deep;
    // Nesting is checked before the parser sees the text. If that check fails doc stays null, and
    // a parse error gives a discarded value instead of an exception; the is_object test below
    // catches both.
    if (checkJsonNesting(text, deep)) doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) why = "'" + file_.string() + "' is not a settings file";
  }
  if (!why.empty()) {
    keepAside(why);
    return;
  }
  for (const auto& [key, value] : doc.items()) {
    // A value that does not fit is skipped alone; the other keys still load.
    if (fitsInt(value)) {
      values_[key] = value.get<int>();
    } else {
      Log::error("settings: '" + key + "' in '" + file_.string() + "' is not an integer; ignored");
    }
  }
}

void SettingsStore::keepAside(const std::string& why) const {
  std::string error;
  const auto aside = moveAside(file_, asideSuffix, error);
  // An empty path means the move failed, and error then says why.
  if (aside.empty()) {
    Log::error("settings: " + why + "; starting with empty settings, and " + error);
    return;
  }
  Log::error("settings: " + why + "; kept aside as '" + aside.string() +
             "', starting with empty settings");
}

}  // namespace engine
