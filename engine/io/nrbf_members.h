#pragma once

#include <string>

#include "engine/core/reflection.h"
#include "engine/io/nrbf_format.h"

namespace engine::nrbf::detail {

// The member shapes a record may have, with their types in the file.
enum class Shape { int32, boolean, string, boolArray, intArray };

struct MemberFormat {
  format::MemberType type;
  format::Primitive primitive;  // primitives and primitive arrays only
};

bool shapeOf(const FieldType& type, Shape& out);
MemberFormat formatOf(Shape shape);
const char* shapeName(Shape shape);

}  // namespace engine::nrbf::detail
