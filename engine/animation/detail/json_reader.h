#pragma once

// Private to the animation module: the readers of controller and timeline files. Nothing
// outside engine/animation includes this header.

#include <exception>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/core/assets.h"
#include "engine/core/value.h"
#include "engine/math/vector3.h"

namespace engine::animation_detail {

using Json = nlohmann::json;

// Thrown while reading a data file; the message already names the place in the file.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(std::string_view where, std::string_view what);

// Comments are allowed, as in scene files.
Json parseText(std::string_view text, std::string_view where);
bool readFile(const std::filesystem::path& file, std::string& text, std::string& error);

void requireObject(const Json& j, std::string_view where);
// Unknown members are errors so that a misspelt key does not silently keep its default.
void onlyKeys(const Json& j, std::initializer_list<std::string_view> keys, std::string_view where);

double number(const Json& j, const char* key, double fallback, std::string_view where);
int integer(const Json& j, const char* key, int fallback, std::string_view where);
bool boolean(const Json& j, const char* key, bool fallback, std::string_view where);
std::string text(const Json& j, const char* key, std::string_view fallback, std::string_view where);
std::string requiredText(const Json& j, const char* key, std::string_view where);
// The member as an array, or nullptr when it is absent.
const Json* array(const Json& j, const char* key, std::string_view where);
Vector3 vector3(const Json& v, std::string_view where);
// A constant argument of an operation: absent, bool, int, float or string.
Value argument(const Json& j, const char* key, std::string_view where);

std::string member(std::string_view where, std::string_view key);
std::string element(std::string_view where, std::string_view key, std::size_t index,
                    std::string_view name = {});

// Logs a failed read of a `kind` file ("timeline", "animator controller").
void logFailure(std::string_view kind, const std::string& error);

// Reads a whole file's JSON into a fresh T. Bad data gives null, with `error` naming the place,
// and is logged.
template <class T>
std::shared_ptr<T> parseAsset(std::string_view kind, std::string_view json, std::string_view where,
                              std::string& error,
                              void (*read)(const Json& root, T& asset, std::string_view where)) {
  try {
    auto asset = std::make_shared<T>();
    read(parseText(json, where), *asset, where);
    return asset;
  } catch (const DataError& e) {
    error = e.what();
  } catch (const std::exception& e) {
    error = std::string(where) + ": " + e.what();
  }
  logFailure(kind, error);
  return nullptr;
}

// The file through T::parse; a file that cannot be read is logged like bad data.
template <class T>
std::shared_ptr<T> loadAsset(std::string_view kind, const std::filesystem::path& file,
                             std::string& error) {
  std::string text;
  if (!readFile(file, text, error)) {
    logFailure(kind, error);
    return nullptr;
  }
  return T::parse(text, file.string(), error);
}

// For a static initialiser: T's files load through T::loadFile.
template <class T>
bool registerFileLoader() {
  Assets::registerLoader(T::assetKind(), [](const std::filesystem::path& file, std::string& error) {
    return std::shared_ptr<Asset>(T::loadFile(file, error));
  });
  return true;
}

}  // namespace engine::animation_detail
