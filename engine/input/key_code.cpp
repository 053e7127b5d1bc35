#include "engine/input/key_code.h"

#include <array>

namespace engine {
namespace {

// clang-format off
constexpr std::array<const char*, static_cast<int>(KeyCode::count)> kNames = {
    "none",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r",
    "s", "t", "u", "v", "w", "x", "y", "z",
    "alpha0", "alpha1", "alpha2", "alpha3", "alpha4", "alpha5", "alpha6", "alpha7", "alpha8",
    "alpha9",
    "upArrow", "downArrow", "leftArrow", "rightArrow",
    "space", "leftShift", "rightShift", "leftControl", "rightControl", "leftAlt", "rightAlt",
    "escape", "returnKey", "keypadEnter", "tab", "backspace", "deleteKey", "insert", "home",
    "end", "pageUp", "pageDown",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "mouse0", "mouse1", "mouse2"};
// clang-format on
// A name left out would leave the last entries empty.
static_assert(kNames.back() != nullptr);

}  // namespace

std::vector<std::pair<std::string, int>> EnumNames<KeyCode>::get() {
  std::vector<std::pair<std::string, int>> out;
  out.reserve(kNames.size());
  for (std::size_t i = 0; i < kNames.size(); ++i) out.emplace_back(kNames[i], static_cast<int>(i));
  return out;
}

const char* keyCodeName(KeyCode key) {
  const auto index = static_cast<std::size_t>(key);
  return index < kNames.size() ? kNames[index] : "none";
}

std::optional<KeyCode> keyCodeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (name == kNames[i]) return static_cast<KeyCode>(i);
  return std::nullopt;
}

KeyCode mouseButtonKey(int button) {
  if (button < 0 || button > 2) return KeyCode::none;
  return static_cast<KeyCode>(static_cast<int>(KeyCode::mouse0) + button);
}

}  // namespace engine
