/*
 * Parses JSON text for the data readers and supplies the wording their error messages share. Bad
 * text is reported through a false return and the error string, while an unknown key throws
 * LoadError, so callers of the key check need a catch around it.
 */
#include "engine/data/detail/json.h"

#include <algorithm>

#include "engine/io/json_nesting.h"

namespace engine::data_detail {

bool parseJson(std::string_view text, Json& out, std::string& error) {
  // The nesting check comes first, so text it refuses never reaches the parser.
  if (!checkJsonNesting(text, error)) {
    error = "JSON " + error;
    return false;
  }
  try {
    out = Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    return true;
  } catch (const Json::exception& e) {
    std::string message = e.what();
    // Drop the library's "[json.exception.parse_error.101] " tag.
    if (auto close = message.find("] "); message.starts_with("[json.") && close != message.npos)
      message.erase(0, close + 2);
    error = "malformed JSON: " + message;
    return false;
  }
}

const char* jsonKind(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::object:
      return "an object";
    default:
      return "an unreadable value";
  }
}

std::string inQuotes(std::string_view text) { return "'" + std::string(text) + "'"; }

void requireKnownKeys(const Json& object, std::initializer_list<std::string_view> allowed,
                      const std::string& where) {
  for (const auto& [key, value] : object.items())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      fail(where + ": unknown key " + inQuotes(key));
}

}  // namespace engine::data_detail
