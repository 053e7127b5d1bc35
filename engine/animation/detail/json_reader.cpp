/*
 * Turns parsed JSON into checked C++ values and reports each mismatch as a DataError that names
 * its place. The readers of optional members work alike: look the key up, return the fallback when
 * it is absent, and fail when its type is wrong. Callers pass a `where` string down, and member
 * and element lengthen it at each level, so a message points at the exact entry. Nothing here
 * catches a DataError; parseAsset does that at the top and turns it into a null result.
 */
#include "engine/animation/detail/json_reader.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/io/atomic_file.h"
#include "engine/io/json_nesting.h"

namespace engine::animation_detail {
namespace {

// Returns a pointer into `j`, valid only while `j` lives unchanged. A `j` that is not an object
// has no members, so the key reads as absent. An explicit null is found, and the typed readers
// then reject it instead of using their fallback.
const Json* find(const Json& j, const char* key) {
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

}  // namespace

void fail(std::string_view where, std::string_view what) {
  throw DataError(std::string(where) + ": " + std::string(what));
}

Json parseText(std::string_view text, std::string_view where) {
  std::string error;
  // Runs before the parser, so text that fails the nesting check is never parsed.
  if (!checkJsonNesting(text, error)) fail(where, "invalid JSON (" + error + ")");
  try {
    // The trailing arguments are: no callback, throw on errors, skip comments.
    return Json::parse(text.begin(), text.end(), nullptr, true, true);
  } catch (const Json::parse_error& e) {
    fail(where, std::string("invalid JSON (") + e.what() + ")");
  }
}

bool readFile(const std::filesystem::path& file, std::string& text, std::string& error) {
  // Controllers and timelines are a few KB; the cap keeps a hostile file out of memory.
  constexpr std::size_t maxFileBytes = std::size_t{4} << 20;
  return readWholeFile(file, text, error, maxFileBytes);
}

void requireObject(const Json& j, std::string_view where) {
  if (!j.is_object()) fail(where, "expected an object");
}

void onlyKeys(const Json& j, std::initializer_list<std::string_view> keys, std::string_view where) {
  requireObject(j, where);
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    // An empty `keys` list rejects every member.
    for (auto k : keys) known = known || k == key;
    if (!known) fail(where, "unknown member '" + key + "'");
  }
}

double number(const Json& j, const char* key, double fallback, std::string_view where) {
  const Json* v = find(j, key);
  if (!v) return fallback;
  if (!v->is_number()) fail(member(where, key), "expected a number");
  const double d = v->get<double>();
  // Both ends are allowed: 1e9 and -1e9 pass. The fallback is returned earlier and is not checked.
  if (!std::isfinite(d) || std::fabs(d) > 1e9) fail(member(where, key), "number out of range");
  return d;
}

int integer(const Json& j, const char* key, int fallback, std::string_view where) {
  const Json* v = find(j, key);
  if (!v) return fallback;
  // Goes by how the number is written: 3 passes, 3.0 is a float and fails.
  if (!v->is_number_integer()) fail(member(where, key), "expected a whole number");
  // Compared as a double because a JSON integer may need 64 bits: 3000000000 is refused here,
  // before get<int> could narrow it.
  const double n = v->get<double>();
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
    fail(member(where, key), "number out of range");
  return v->get<int>();
}

bool boolean(const Json& j, const char* key, bool fallback, std::string_view where) {
  const Json* v = find(j, key);
  if (!v) return fallback;
  if (!v->is_boolean()) fail(member(where, key), "expected true or false");
  return v->get<bool>();
}

std::string text(const Json& j, const char* key, std::string_view fallback,
                 std::string_view where) {
  const Json* v = find(j, key);
  if (!v) return std::string(fallback);
  if (!v->is_string()) fail(member(where, key), "expected a string");
  return v->get<std::string>();
}

std::string requiredText(const Json& j, const char* key, std::string_view where) {
  const Json* v = find(j, key);
  if (!v) fail(where, std::string("missing '") + key + "'");
  if (!v->is_string() || v->get_ref<const std::string&>().empty())
    fail(member(where, key), "expected a non-empty string");
  return v->get<std::string>();
}

const Json* array(const Json& j, const char* key, std::string_view where) {
  const Json* v = find(j, key);
  if (v && !v->is_array()) fail(member(where, key), "expected an array");
  return v;
}

Vector3 vector3(const Json& v, std::string_view where) {
  if (!v.is_array() || v.size() != 3) fail(where, "expected [x, y, z]");
  Vector3 out;
  for (int i = 0; i < 3; ++i) {
    const Json& c = v[static_cast<std::size_t>(i)];
    if (!c.is_number() || !std::isfinite(c.get<double>())) fail(where, "expected [x, y, z]");
    out[i] = c.get<float>();
  }
  return out;
}

Value argument(const Json& j, const char* key, std::string_view where) {
  const Json* v = find(j, key);
  if (!v || v->is_null()) return {};
  if (v->is_boolean()) return v->get<bool>();
  // Must come before the is_number test, which is also true for integers. So 2 becomes an int and
  // 2.0 a float, each within the limits of its reader.
  if (v->is_number_integer()) return integer(j, key, 0, where);
  if (v->is_number()) return static_cast<float>(number(j, key, 0, where));
  if (v->is_string()) return v->get<std::string>();
  fail(member(where, key), "expected a bool, number or string");
}

std::string member(std::string_view where, std::string_view key) {
  // The first step below the file name reads "file: key", deeper ones "a.b".
  const bool atFile = where.find(": ") == std::string_view::npos;
  // "a.json" and "tracks" give "a.json: tracks"; "a.json: tracks[0]" and "name" give "a.json:
  // tracks[0].name".
  return std::string(where) + (atFile ? ": " : ".") + std::string(key);
}

std::string element(std::string_view where, std::string_view key, std::size_t index,
                    std::string_view name) {
  std::string out = member(where, key) + "[" + std::to_string(index) + "]";
  if (!name.empty()) out += " '" + std::string(name) + "'";
  return out;
}

void logFailure(std::string_view kind, const std::string& error) {
  Log::error(std::string(kind) + " " + error);
}

}  // namespace engine::animation_detail
