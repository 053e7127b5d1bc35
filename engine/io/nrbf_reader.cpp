/*
 * Loads a saved record into a caller's object through reflection. The bytes are parsed into a
 * graph, the root wrapper leads to the saved class object, and its members are matched with the
 * record's fields. Binding runs twice over the same data, first without a target to find every
 * error and then with the real record, which is how a failed read leaves the record as it was. The
 * lookups by id rely on the parser having resolved all references.
 */
#include <string>

#include "engine/io/nrbf.h"
#include "engine/io/nrbf_members.h"
#include "engine/io/nrbf_parser.h"

namespace engine::nrbf {
namespace {

using detail::ArrayObject;
using detail::ClassObject;
using detail::Graph;
using detail::MemberDef;
using detail::Shape;
using detail::StringObject;
using detail::Value;
using format::MemberType;
using format::Primitive;

std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::string fileTypeName(const MemberDef& m) {
  // Means something only for the two primitive cases below; for other types the parser leaves
  // `primitive` at its zero value.
  const char* element = m.primitive == Primitive::int32 ? "Int32" : "Boolean";
  switch (m.type) {
    case MemberType::primitive:
      return element;
    case MemberType::primitiveArray:
      return std::string(element) + "[]";
    case MemberType::string:
      return "String";
    case MemberType::object:
      return "Object";
    default:
      return "member type " + std::to_string(static_cast<int>(m.type));
  }
}

// Compares the type declared in the file, not the object behind it. An Object member never
// matches, even if it refers to a string, because no shape maps to Object.
bool sameType(const MemberDef& m, Shape shape) {
  const auto want = detail::formatOf(shape);
  if (m.type != want.type) return false;
  const bool primitive = m.type == MemberType::primitive || m.type == MemberType::primitiveArray;
  // The primitive counts only where the file stores one; the filler that `formatOf` gives for
  // strings must not decide the match.
  return !primitive || m.primitive == want.primitive;
}

const char* objectKind(const detail::GraphObject& object) {
  if (std::holds_alternative<StringObject>(object)) return "a string";
  if (std::holds_alternative<ArrayObject>(object)) return "an array";
  return "a class object";
}

// Reads one array member; `address` is null on the checking pass.
bool bindArray(const Graph& g, const FieldInfo& field, Shape shape, const Value& v, void* address,
               std::string& error) {
  // Stands in for a null member, which is thus read as an empty array. It is static so that the
  // pointer below always has a valid target.
  static const std::vector<std::int32_t> none;
  const std::vector<std::int32_t>* values = &none;
  if (v.kind == Value::Kind::reference) {
    const auto& object = g.objects.at(v.number);
    const auto* array = std::get_if<ArrayObject>(&object);
    // The declared type was matched already, but a reference can still lead to another kind of
    // object or to an array of the other element type.
    if (!array || array->type != detail::formatOf(shape).primitive) {
      error = "member " + quoted(field.name) + " refers to " + objectKind(object) +
              (array ? " of another element type" : "") + ", not a " + detail::shapeName(shape);
      return false;
    }
    values = &array->values;
  }
  const FieldType& type = *field.type;
  // A fixed-size list needs the exact count: with room for 10, a file array of 8 fails, and so
  // does a null member. The size is asked with a null address because this also runs on the
  // checking pass.
  if (type.fixedSize && type.size(nullptr) != values->size()) {
    error = "member " + quoted(field.name) + " holds " + std::to_string(values->size()) +
            " elements, the record has room for exactly " + std::to_string(type.size(nullptr));
    return false;
  }
  // All checks are above this line and all writes below it, so both passes reach the same verdict.
  if (!address) return true;
  type.resize(address, values->size());
  for (std::size_t i = 0; i < values->size(); ++i) {
    const std::int32_t x = (*values)[i];
    if (shape == Shape::intArray)
      *static_cast<int*>(type.at(address, i)) = x;
    else if (type.setBool)
      type.setBool(address, i, x != 0);
    else
      *static_cast<bool*>(type.at(address, i)) = x != 0;
  }
  return true;
}

bool bindString(const Graph& g, const FieldInfo& field, const Value& v, void* address,
                std::string& error) {
  // Stays empty for a null member, so null overwrites the record's text with an empty string.
  std::string text;
  if (v.kind == Value::Kind::reference) {
    const auto& object = g.objects.at(v.number);
    const auto* s = std::get_if<StringObject>(&object);
    if (!s) {
      error =
          "member " + quoted(field.name) + " refers to " + objectKind(object) + ", not a string";
      return false;
    }
    text = s->text;
  }
  // The text is a copy of the graph's string, so moving from it leaves the graph intact for other
  // members that refer to the same object.
  if (address) *static_cast<std::string*>(address) = std::move(text);
  return true;
}

// Fills the record from the file's members matched by name; with a null record it only checks,
// so a failure leaves the caller's record untouched.
bool bindRecord(const Graph& g, const ClassObject& object, const TypeInfo& type, void* record,
                std::string& error) {
  const auto& def = g.classes[object.def];
  for (std::size_t i = 0; i < def.members.size(); ++i) {
    const MemberDef& m = def.members[i];
    const FieldInfo* field = nullptr;
    for (const auto& f : type.fields)
      if (f.name == m.name) field = &f;
    // Skipped before any type check, so a member unknown to the record may have any type the
    // parser accepts.
    if (!field) continue;
    Shape shape{};
    // The result can be ignored because `read` has already passed the type through `supports`.
    detail::shapeOf(*field->type, shape);
    if (!sameType(m, shape)) {
      error = "member " + quoted(m.name) + " of " + quoted(def.name) + " is " + fileTypeName(m) +
              " in the file; the record holds " + detail::shapeName(shape);
      return false;
    }
    // A null address is what marks the checking pass for every branch below.
    void* address = record ? field->address(record) : nullptr;
    // Values are stored in the order of the class's member list, so one index serves both.
    const Value& v = object.values[i];
    bool ok = true;
    switch (shape) {
      case Shape::int32:
        if (address) *static_cast<int*>(address) = v.number;
        break;
      case Shape::boolean:
        if (address) *static_cast<bool*>(address) = v.number != 0;
        break;
      case Shape::string:
        ok = bindString(g, *field, v, address, error);
        break;
      case Shape::boolArray:
      case Shape::intArray:
        ok = bindArray(g, *field, shape, v, address, error);
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// The wrapper's Object member: null, or the record's class object.
bool findRecord(const Graph& g, const Wrapper& wrapper, const TypeInfo& type,
                const ClassObject*& out, std::string& error) {
  // Null together with a true result means that the wrapper's member was null.
  out = nullptr;
  const auto root = g.objects.find(g.rootId);
  if (root == g.objects.end()) {
    error = "the root id " + std::to_string(g.rootId) + " names no object";
    return false;
  }
  const auto* wrapperObject = std::get_if<ClassObject>(&root->second);
  // The conditional yields a temporary string, and binding it to a const reference keeps it alive
  // until the function returns.
  const std::string& rootClass = wrapperObject ? g.classes[wrapperObject->def].name : "";
  if (!wrapperObject || rootClass != wrapper.className) {
    error = "the root is " +
            (wrapperObject ? "class " + quoted(rootClass) : objectKind(root->second)) +
            ", not class " + quoted(wrapper.className);
    return false;
  }
  const auto& members = g.classes[wrapperObject->def].members;
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].name != wrapper.memberName) continue;
    if (members[i].type != MemberType::object) {
      error = "member " + quoted(wrapper.memberName) + " of " + quoted(rootClass) + " is " +
              fileTypeName(members[i]) + ", not Object";
      return false;
    }
    const Value& v = wrapperObject->values[i];
    // The parser gives an Object member either null or a reference, so past this line `number` is
    // an object id.
    if (v.kind == Value::Kind::null) return true;
    const auto& target = g.objects.at(v.number);
    const auto* record = std::get_if<ClassObject>(&target);
    // The class name must match exactly before its members are looked at.
    if (!record || g.classes[record->def].name != type.name) {
      error = "the saved record is " +
              (record ? "class " + quoted(g.classes[record->def].name) : objectKind(target)) +
              ", not class " + quoted(type.name);
      return false;
    }
    out = record;
    return true;
  }
  error = "root class " + quoted(rootClass) + " has no member " + quoted(wrapper.memberName);
  return false;
}

}  // namespace

ReadResult read(std::span<const std::uint8_t> bytes, const Wrapper& wrapper,
                const TypeInfo& recordType, void* record, std::string& error,
                const ReadOptions& options) {
  // Comes first because binding assumes that each field has a shape.
  if (!supports(recordType, error)) return ReadResult::error;
  Graph g;
  if (!detail::parse(bytes, options, g, error)) return ReadResult::error;
  const ClassObject* saved = nullptr;
  if (!findRecord(g, wrapper, recordType, saved, error)) return ReadResult::error;
  if (!saved) return ReadResult::nothing;
  if (!bindRecord(g, *saved, recordType, nullptr, error)) return ReadResult::error;
  // Repeats the pass that just succeeded on the same graph, now with the record to fill, so its
  // result adds nothing.
  bindRecord(g, *saved, recordType, record, error);
  return ReadResult::record;
}

}  // namespace engine::nrbf
