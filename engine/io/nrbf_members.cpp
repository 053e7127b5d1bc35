/*
 * Maps the engine's reflected field types to the few member shapes a save can hold, and those
 * shapes to their type codes in the file. A field type first becomes a shape, and the shape then
 * gives the file codes or a name for error messages. The public check runs the same mapping over a
 * whole record type, so that later code can rely on each field having a shape.
 */
#include "engine/io/nrbf_members.h"

#include "engine/io/nrbf.h"

namespace engine::nrbf {
namespace detail {

// Leaves `out` untouched when it returns false. Lists go one level deep: a list of integers maps
// to an array, a list of text or of lists does not.
bool shapeOf(const FieldType& type, Shape& out) {
  switch (type.kind) {
    case FieldKind::integer:
      out = Shape::int32;
      return true;
    case FieldKind::boolean:
      out = Shape::boolean;
      return true;
    case FieldKind::text:
      out = Shape::string;
      return true;
    case FieldKind::list:
      if (!type.element) return false;
      if (type.element->kind == FieldKind::boolean) {
        out = Shape::boolArray;
        return true;
      }
      if (type.element->kind == FieldKind::integer) {
        out = Shape::intArray;
        return true;
      }
      return false;
    default:
      return false;
  }
}

MemberFormat formatOf(Shape shape) {
  using format::MemberType;
  using format::Primitive;
  switch (shape) {
    case Shape::int32:
      return {MemberType::primitive, Primitive::int32};
    case Shape::boolean:
      return {MemberType::primitive, Primitive::boolean};
    case Shape::string:
      // The primitive is only a filler here, since strings carry no primitive type in the file.
      return {MemberType::string, Primitive::boolean};
    case Shape::boolArray:
      return {MemberType::primitiveArray, Primitive::boolean};
    case Shape::intArray:
      return {MemberType::primitiveArray, Primitive::int32};
  }
  return {MemberType::primitive, Primitive::int32};
}

const char* shapeName(Shape shape) {
  switch (shape) {
    case Shape::int32:
      return "Int32";
    case Shape::boolean:
      return "Boolean";
    case Shape::string:
      return "String";
    case Shape::boolArray:
      return "Boolean[]";
    case Shape::intArray:
      return "Int32[]";
  }
  return "?";
}

}  // namespace detail

bool supports(const TypeInfo& recordType, std::string& error) {
  // The class name is what identifies the record in the file, so a type without one could not be
  // matched.
  if (recordType.name.empty()) {
    error = "record type has no class name";
    return false;
  }
  for (const auto& field : recordType.fields) {
    detail::Shape shape{};
    if (!detail::shapeOf(*field.type, shape)) {
      const FieldType& t = *field.type;
      const std::string kind =
          t.kind == FieldKind::list && t.element ? "list of " + t.element->name : t.name;
      error = "member '" + field.name + "' of '" + recordType.name + "' is a " + kind +
              ", which a save record cannot hold";
      return false;
    }
  }
  return true;
}

}  // namespace engine::nrbf
