#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/reflection.h"

namespace engine {

// Keys by their position on a US layout, plus the three mouse buttons so that bindings can
// name either. Scene data names them as written here ("a", "upArrow", "f1", "mouse0").
// clang-format off
enum class KeyCode : int {
  none,
  a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  alpha0, alpha1, alpha2, alpha3, alpha4, alpha5, alpha6, alpha7, alpha8, alpha9,
  upArrow, downArrow, leftArrow, rightArrow,
  space, leftShift, rightShift, leftControl, rightControl, leftAlt, rightAlt,
  escape, returnKey, keypadEnter, tab, backspace, deleteKey, insert, home, end, pageUp, pageDown,
  f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
  mouse0, mouse1, mouse2,
  count
};
// clang-format on

template <>
struct EnumNames<KeyCode> {
  static std::vector<std::pair<std::string, int>> get();
};

const char* keyCodeName(KeyCode key);
std::optional<KeyCode> keyCodeFromName(std::string_view name);
// The mouse button's key (0 left, 1 right, 2 middle); none outside 0..2.
KeyCode mouseButtonKey(int button);

}  // namespace engine
