/*
 * Turns an argument kind into a short fixed name, so real gives "float"; a value outside the enum
 * gives "?".
 */
#include "engine/core/value.h"

namespace engine {

const char* argKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::none:
      return "none";
    case ArgKind::boolean:
      return "bool";
    case ArgKind::integer:
      return "int";
    case ArgKind::real:
      return "float";
    case ArgKind::text:
      return "string";
    case ArgKind::object:
      return "object";
  }
  return "?";
}

}  // namespace engine
