#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/io/nrbf.h"
#include "engine/io/nrbf_format.h"

// The objects of a message as plain data: class members, strings and primitive arrays keyed
// by object id. Classes stay names; nothing of a type named by the file is ever made.
namespace engine::nrbf::detail {

struct MemberDef {
  std::string name;
  format::MemberType type{};
  format::Primitive primitive{};
};

struct ClassDef {
  std::string name;
  std::vector<MemberDef> members;
};

struct Value {
  enum class Kind { int32, boolean, null, reference } kind = Kind::null;
  std::int32_t number = 0;  // the value, or the referenced object id
};

struct ClassObject {
  std::size_t def = 0;  // index into Graph::classes
  std::vector<Value> values;
};

struct StringObject {
  std::string text;
};

struct ArrayObject {
  format::Primitive type{};
  std::vector<std::int32_t> values;
};

using GraphObject = std::variant<ClassObject, StringObject, ArrayObject>;

struct Graph {
  std::int32_t rootId = 0;
  std::vector<ClassDef> classes;
  std::map<std::int32_t, GraphObject> objects;
};

// Reads a whole message; false with `error` naming the record and byte offset. On success every
// reference resolves and no class object reaches itself.
bool parse(std::span<const std::uint8_t> bytes, const ReadOptions& options, Graph& out,
           std::string& error);

}  // namespace engine::nrbf::detail
