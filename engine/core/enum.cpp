/*
 * Parses the enumerator text that the enum macros stringise into names and values, in the order
 * written. Omitted values count on from the previous one, as in C++.
 */
#include "engine/core/enum.h"

#include <cctype>
#include <charconv>
#include <stdexcept>

namespace engine::detail {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

int parseValue(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Requires the whole text to be consumed: "1 << 2" parses as 1 but stops at the space, so it
  // throws.
  if (ec != std::errc{} || end != text.data() + text.size())
    throw std::logic_error("enumerator value is not an integer literal: " + std::string(text));
  return value;
}

}  // namespace

std::vector<std::pair<std::string, int>> parseEnumerators(std::string_view list) {
  std::vector<std::pair<std::string, int>> out;
  int next = 0;
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view item = trim(list.substr(0, comma));
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    // A trailing comma or blank item is skipped without using up a number.
    if (item.empty()) continue;
    const std::size_t eq = item.find('=');
    const std::string_view name = trim(item.substr(0, eq));
    // "A = 0, B, C = -3, D" gives 0, 1, -3 and -2.
    const int value = eq == std::string_view::npos ? next : parseValue(trim(item.substr(eq + 1)));
    out.emplace_back(std::string(name), value);
    next = value + 1;
  }
  return out;
}

}  // namespace engine::detail
