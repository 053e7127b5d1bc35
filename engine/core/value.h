#pragma once

#include <string>
#include <variant>

#include "engine/core/ref.h"

namespace engine {

// An argument of a registered operation: none, or one of the kinds scene bindings can carry.
using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

enum class ArgKind { none, boolean, integer, real, text, object };

const char* argKindName(ArgKind kind);

}  // namespace engine
