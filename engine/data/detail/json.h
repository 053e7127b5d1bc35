#pragma once

// Internal to the modules that read JSON data: the JSON library stays out of public headers.

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::data_detail {

using Json = nlohmann::json;

// Bad scene data. Thrown inside the reader and turned into the caller's error text at its edge.
struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] inline void fail(const std::string& message) { throw LoadError(message); }

// JSON with comments; false with a message naming the line and column.
bool parseJson(std::string_view text, Json& out, std::string& error);
const char* jsonKind(const Json& value);
std::string inQuotes(std::string_view text);
// Fails naming `where` for any key of `object` not in `allowed`.
void requireKnownKeys(const Json& object, std::initializer_list<std::string_view> allowed,
                      const std::string& where);

}  // namespace engine::data_detail
