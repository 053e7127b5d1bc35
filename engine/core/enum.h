#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::detail {
// Reads "A = 0, B, C = -3" (an enumerator list as written) into names and values.
std::vector<std::pair<std::string, int>> parseEnumerators(std::string_view list);
}  // namespace engine::detail

// One declaration gives an enumeration, its stored integers and the names that scene data,
// saves and logs use: `CASA_ENUM(Dificultad, Facil = 0, Normal = 1)`. Values are plain
// integer literals (or omitted, counting on from the previous one).
#define CASA_ENUM(Name, ...)                                                    \
  enum class Name : int { __VA_ARGS__ };                                        \
  inline const std::vector<std::pair<std::string, int>>& casaEnumNames(Name) {  \
    static const auto names = ::engine::detail::parseEnumerators(#__VA_ARGS__); \
    return names;                                                               \
  }

// The same inside a class body.
#define CASA_NESTED_ENUM(Name, ...)                                                   \
  enum class Name : int { __VA_ARGS__ };                                              \
  friend inline const std::vector<std::pair<std::string, int>>& casaEnumNames(Name) { \
    static const auto names = ::engine::detail::parseEnumerators(#__VA_ARGS__);       \
    return names;                                                                     \
  }
