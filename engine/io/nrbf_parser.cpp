/*
 * Turns the bytes of a message into a graph of plain objects keyed by id. The header comes first,
 * then top-level records are read until the end record; a class record reads its member values in
 * place, and these may hold further records, so the parser recurses. One cursor, the graph and the
 * sets of known ids are shared by all the steps. The first failure stores its message and false
 * passes up through every caller. References are resolved only after the last record, and the
 * cycle search runs after that because it relies on them resolving.
 */
#include "engine/io/nrbf_parser.h"

#include <set>
#include <utility>

namespace engine::nrbf::detail {
namespace {

using format::MemberType;
using format::Primitive;
using format::Record;

// Bounds the recursion from `object` through `classRecord` and `memberValue` back to `object`, and
// so the stack a file can use. Top-level records have depth 0, so depth 8 is accepted and depth 9
// fails.
constexpr int maxDepth = 8;

std::string quoted(const std::string& s) { return "'" + s + "'"; }

bool isCode(std::uint8_t code, Record r) { return code == static_cast<std::uint8_t>(r); }

class Parser {
 public:
  // Keeps references to the options and the graph, so both must outlive the parser.
  Parser(std::span<const std::uint8_t> bytes, const ReadOptions& options, Graph& graph)
      : in_(bytes), options_(options), graph_(graph) {}

  bool run();
  const std::string& error() const { return error_; }

 private:
  // Names the record being read in every error, and restores the outer one when it ends.
  class InRecord {
   public:
    // The initializers save the outer record before the body overwrites it. Records nest like the
    // C++ scopes that read them, so each destructor brings back the right one.
    InRecord(Parser& p, std::uint8_t code, std::size_t start)
        : p_(p), name_(p.record_), start_(p.recordStart_) {
      p.record_ = format::recordName(code);
      p.recordStart_ = start;
    }
    ~InRecord() {
      p_.record_ = name_;
      p_.recordStart_ = start_;
    }
    // A copy would restore the outer record a second time, possibly after another record has
    // begun.
    InRecord(const InRecord&) = delete;
    InRecord& operator=(const InRecord&) = delete;

   private:
    Parser& p_;
    const char* name_;
    std::size_t start_;
  };

  bool fail(const std::string& what);
  bool whole(const std::string& what);  // about the message, not one record
  bool readByte(std::uint8_t& out, const std::string& what);
  bool readInt(std::int32_t& out, const std::string& what);
  bool readString(std::string& out, const std::string& what);
  bool readPrimitiveType(Primitive& out, const std::string& what);

  bool header();
  bool library();
  bool object(std::uint8_t code, int depth, std::int32_t& id);
  bool classRecord(int depth, std::int32_t& id);
  bool memberDefs(ClassDef& def, std::int32_t count);
  bool memberValues(std::size_t def, int depth, std::vector<Value>& out);
  bool memberValue(const MemberDef& member, const std::string& owner, int depth, Value& out);
  bool stringRecord(std::int32_t& id);
  bool arrayRecord(std::int32_t& id);
  bool claimId(std::int32_t id);
  bool addObject(std::int32_t id, GraphObject object);
  bool checkReferences();
  bool checkCycles();

  format::ByteReader in_;
  const ReadOptions& options_;
  Graph& graph_;
  std::set<std::int32_t> classIds_;  // claimed before their members are read
  // Ids of the libraries read so far; a class may name only one of these.
  std::set<std::int32_t> libraries_;
  // Points at string literals, so saving and restoring it needs no ownership.
  const char* record_ = "message";
  std::size_t recordStart_ = 0;
  std::string error_;
};

// Returns false so that callers can write `return read || fail(...)`. The text is built at once,
// while `record_` still names the failing record.
bool Parser::fail(const std::string& what) {
  error_ = std::string(record_) + " at byte " + std::to_string(recordStart_) + ": " + what;
  return false;
}

bool Parser::whole(const std::string& what) {
  error_ = "message: " + what;
  return false;
}

bool Parser::readByte(std::uint8_t& out, const std::string& what) {
  return in_.byte(out) || fail("cut short reading " + what);
}

bool Parser::readInt(std::int32_t& out, const std::string& what) {
  return in_.int32(out) || fail("cut short reading " + what);
}

// The byte reader knows why a string is bad but not which one it is, so the two halves of the
// message are joined here.
bool Parser::readString(std::string& out, const std::string& what) {
  std::string why;
  return in_.string(out, options_.maxStringBytes, why) || fail(what + ": " + why);
}

bool Parser::readPrimitiveType(Primitive& out, const std::string& what) {
  std::uint8_t code = 0;
  if (!readByte(code, what)) return false;
  // Checked before the cast, so later code can treat whatever is not int32 as boolean.
  if (code != static_cast<std::uint8_t>(Primitive::boolean) &&
      code != static_cast<std::uint8_t>(Primitive::int32))
    return fail(what + " is primitive type " + std::to_string(code) + ", which a save never holds");
  out = static_cast<Primitive>(code);
  return true;
}

bool Parser::run() {
  // The size cap is tested before a single byte is read.
  if (in_.left() > options_.maxBytes)
    return fail(std::to_string(in_.left()) + " bytes is over the cap of " +
                std::to_string(options_.maxBytes));
  std::uint8_t code = 0;
  if (!readByte(code, "the first record")) return false;
  if (!isCode(code, Record::header))
    return fail(std::string("starts with ") + format::recordName(code) +
                " instead of SerializationHeader");
  {
    // The inner block ends the header's scope, so errors from the loop below no longer name the
    // header.
    InRecord in(*this, code, 0);
    if (!header()) return false;
  }
  for (bool ended = false; !ended;) {
    const std::size_t start = in_.offset();
    // Reads without `readByte` because no record has begun yet: the message gives the offset where
    // one was expected.
    if (!in_.byte(code)) {
      error_ = "message cut short at byte " + std::to_string(start) + ": no MessageEnd";
      return false;
    }
    InRecord in(*this, code, start);
    switch (static_cast<Record>(code)) {
      case Record::messageEnd:
        // The end record must be the last byte of the input, so trailing data is an error.
        if (in_.left()) return fail(std::to_string(in_.left()) + " bytes after MessageEnd");
        ended = true;
        break;
      case Record::library:
        if (!library()) return false;
        break;
      case Record::classWithMembersAndTypes:
      case Record::objectString:
      case Record::arraySinglePrimitive: {
        // The id is not needed here: a top-level object has put itself into the graph and is found
        // through references or the root id.
        std::int32_t id = 0;
        if (!object(code, 0, id)) return false;
        break;
      }
      default:
        return fail("record type " + std::to_string(code) + " is not one a save holds");
    }
  }
  // The order matters: `checkCycles` looks up referenced ids with `at`, which would throw for an
  // id that `checkReferences` had not confirmed.
  return checkReferences() && checkCycles();
}

bool Parser::header() {
  std::int32_t headerId = 0, major = 0, minor = 0;
  // The header id is read to move the cursor and is not checked. The root id is stored as it
  // stands, since the object it names comes later in the message.
  if (!readInt(graph_.rootId, "the root id") || !readInt(headerId, "the header id") ||
      !readInt(major, "the major version") || !readInt(minor, "the minor version"))
    return false;
  if (major != 1 || minor != 0)
    return fail("version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
  return true;
}

bool Parser::library() {
  std::int32_t id = 0;
  std::string name;
  if (!readInt(id, "the library id") || !readString(name, "the library name")) return false;
  // The name has been checked as a string and is then dropped; classes need only the id.
  if (!libraries_.insert(id).second) return fail("library id " + std::to_string(id) + " twice");
  return true;
}

// Reads the body of an object whose code byte is already consumed, and hands its id back so that a
// member holding it can refer to it.
bool Parser::object(std::uint8_t code, int depth, std::int32_t& id) {
  if (depth > maxDepth) return fail("records nested deeper than " + std::to_string(maxDepth));
  if (graph_.objects.size() >= options_.maxObjects)
    return fail("more than " + std::to_string(options_.maxObjects) + " objects");
  switch (static_cast<Record>(code)) {
    case Record::classWithMembersAndTypes:
      return classRecord(depth, id);
    case Record::objectString:
      return stringRecord(id);
    case Record::arraySinglePrimitive:
      return arrayRecord(id);
    default:
      return fail("not an object record");
  }
}

bool Parser::claimId(std::int32_t id) {
  if (id == 0) return fail("object id 0");
  // A class under construction is not in the graph yet, so its id has to be looked up in
  // `classIds_` as well.
  if (graph_.objects.count(id) || classIds_.count(id))
    return fail("object id " + std::to_string(id) + " is used twice");
  return true;
}

bool Parser::addObject(std::int32_t id, GraphObject object) {
  // Tested again because a class arrives here only after its members, which may have added objects
  // since its id was claimed.
  if (graph_.objects.count(id)) return fail("object id " + std::to_string(id) + " is used twice");
  graph_.objects.emplace(id, std::move(object));
  return true;
}

// The file stores members by column, not one by one: all names, then all type bytes, then the
// primitive codes. An int `a` and a string `b` are stored as "a", "b", 0, 1, 8. The caller must
// have bounded `count` before this resizes the list.
bool Parser::memberDefs(ClassDef& def, std::int32_t count) {
  def.members.resize(static_cast<std::size_t>(count));
  std::set<std::string> seen;
  for (auto& m : def.members) {
    if (!readString(m.name, "a member name of " + quoted(def.name))) return false;
    // Unique names let the reader match members by name without ambiguity.
    if (!seen.insert(m.name).second) return fail("member " + quoted(m.name) + " appears twice");
  }
  for (auto& m : def.members) {
    std::uint8_t type = 0;
    if (!readByte(type, "the type of member " + quoted(m.name))) return false;
    m.type = static_cast<MemberType>(type);
    if (m.type != MemberType::primitive && m.type != MemberType::string &&
        m.type != MemberType::object && m.type != MemberType::primitiveArray)
      return fail("member " + quoted(m.name) + " has member type " + std::to_string(type) +
                  ", which a save never holds");
  }
  // Strings and Object members have no byte in this last column; reading one for them would shift
  // all that follows.
  for (auto& m : def.members)
    if (m.type == MemberType::primitive || m.type == MemberType::primitiveArray)
      if (!readPrimitiveType(m.primitive, "member " + quoted(m.name))) return false;
  return true;
}

bool Parser::classRecord(int depth, std::int32_t& id) {
  ClassDef def;
  std::int32_t count = 0;
  if (!readInt(id, "the object id") || !readString(def.name, "the class name") ||
      !readInt(count, "the member count"))
    return false;
  // Every member takes at least a name length and a type byte.
  if (count < 0 || static_cast<std::size_t>(count) > options_.maxMembers ||
      static_cast<std::size_t>(count) * 2 > in_.left())
    return fail("member count " + std::to_string(count) + " of " + quoted(def.name) +
                " is impossible here");
  if (!memberDefs(def, count)) return false;
  // The library id follows the member columns, so it can be checked only after they are read.
  std::int32_t library = 0;
  if (!readInt(library, "the library id")) return false;
  if (!libraries_.count(library))
    return fail("library id " + std::to_string(library) + " has no BinaryLibrary before it");
  // Claimed before the values are read, so a nested record that reuses this id is caught. With
  // class 2 open, a string inside it with id 2 fails.
  if (!claimId(id)) return false;
  classIds_.insert(id);
  graph_.classes.push_back(std::move(def));
  // An index stays valid while nested classes are appended to the table; a pointer could dangle
  // once the vector grows.
  ClassObject object{graph_.classes.size() - 1, {}};
  // The values must be complete before the object moves into the graph, and `&&` guarantees that
  // order.
  return memberValues(object.def, depth, object.values) && addObject(id, std::move(object));
}

bool Parser::memberValues(std::size_t def, int depth, std::vector<Value>& out) {
  const std::size_t count = graph_.classes[def].members.size();
  // Sized once up front. The vector belongs to an object still local to `classRecord`, so nested
  // records cannot move `out[i]` while it is being filled.
  out.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Copies: nested records may grow the class table.
    const MemberDef member = graph_.classes[def].members[i];
    const std::string owner = graph_.classes[def].name;
    if (!memberValue(member, owner, depth, out[i])) return false;
  }
  return true;
}

bool Parser::memberValue(const MemberDef& member, const std::string& owner, int depth, Value& out) {
  const std::string what = "member " + quoted(member.name) + " of " + quoted(owner);
  // Primitives lie in the data with no record code before them, while members of the other types
  // start with one.
  if (member.type == MemberType::primitive) {
    if (member.primitive == Primitive::int32) {
      out.kind = Value::Kind::int32;
      return readInt(out.number, what);
    }
    std::uint8_t b = 0;
    if (!readByte(b, what)) return false;
    // Only 0 and 1 are accepted, so the stored number is exactly the boolean.
    if (b > 1) return fail(what + " is boolean byte " + std::to_string(b));
    out.kind = Value::Kind::boolean;
    out.number = b;
    return true;
  }
  // Taken before the code byte, so errors give the offset where the nested record starts.
  const std::size_t start = in_.offset();
  std::uint8_t code = 0;
  if (!readByte(code, what)) return false;
  InRecord in(*this, code, start);
  const auto record = static_cast<Record>(code);
  if (record == Record::objectNull) {
    out.kind = Value::Kind::null;
    return true;
  }
  // The target may come later in the message, so its existence is not tested here.
  if (record == Record::memberReference) {
    out.kind = Value::Kind::reference;
    return readInt(out.number, "the reference of " + what);
  }
  // An Object member takes a string, an array or a class; a String member takes only a string and
  // an array member only an array. The array's element type is not compared at this point.
  const bool fits =
      (record == Record::objectString && member.type != MemberType::primitiveArray) ||
      (record == Record::arraySinglePrimitive && member.type != MemberType::string) ||
      (record == Record::classWithMembersAndTypes && member.type == MemberType::object);
  if (!fits) return fail(what + " cannot hold this record");
  out.kind = Value::Kind::reference;
  // `object` writes the new id into `out.number`, so an object stored in place looks the same to
  // the reader as a reference to one stored elsewhere.
  return object(code, depth + 1, out.number);
}

bool Parser::stringRecord(std::int32_t& id) {
  StringObject s;
  if (!readInt(id, "the object id") || !readString(s.text, "the string")) return false;
  // Nothing nests inside a string, so its id can be claimed and the object added in one step,
  // without `classIds_`.
  return claimId(id) && addObject(id, std::move(s));
}

bool Parser::arrayRecord(std::int32_t& id) {
  std::int32_t length = 0;
  ArrayObject a;
  if (!readInt(id, "the object id") || !readInt(length, "the array length") ||
      !readPrimitiveType(a.type, "the array element"))
    return false;
  const std::size_t size = a.type == Primitive::int32 ? 4 : 1;
  if (length < 0 || static_cast<std::size_t>(length) > options_.maxArrayLength)
    return fail("array length " + std::to_string(length) + " is outside 0.." +
                std::to_string(options_.maxArrayLength));
  // Tested before the vector is sized: 1000 ints need 4000 bytes, and a file with fewer left fails
  // without the allocation. It also means the element reads below cannot run short, which is why
  // their results are ignored.
  if (static_cast<std::size_t>(length) * size > in_.left())
    return fail("array of " + std::to_string(length) + " elements with only " +
                std::to_string(in_.left()) + " bytes left");
  a.values.resize(static_cast<std::size_t>(length));
  for (auto& v : a.values) {
    if (a.type == Primitive::int32) {
      in_.int32(v);
      continue;
    }
    std::uint8_t b = 0;
    in_.byte(b);
    if (b > 1) return fail("array element is boolean byte " + std::to_string(b));
    // Booleans are widened to 0 or 1, so both element types share one vector.
    v = b;
  }
  return claimId(id) && addObject(id, std::move(a));
}

bool Parser::checkReferences() {
  for (const auto& [id, object] : graph_.objects) {
    const auto* c = std::get_if<ClassObject>(&object);
    // Strings and arrays hold no references.
    if (!c) continue;
    for (const auto& v : c->values)
      if (v.kind == Value::Kind::reference && !graph_.objects.count(v.number))
        return whole("object " + std::to_string(id) + " refers to object " +
                     std::to_string(v.number) + ", which the message does not hold");
  }
  return true;
}

// Iterative depth-first walk over class objects: a reference back into the walk's own path is
// a cycle.
bool Parser::checkCycles() {
  enum class Mark { open, done };
  std::map<std::int32_t, Mark> marks;
  for (const auto& [rootId, rootObject] : graph_.objects) {
    // Walks start from each class object not yet marked, so cycles that the root does not reach
    // are found too.
    if (!std::holds_alternative<ClassObject>(rootObject) || marks.count(rootId)) continue;
    // Each entry is an object id and the index of its next value to visit, which replaces the call
    // stack of a recursive walk.
    std::vector<std::pair<std::int32_t, std::size_t>> path{{rootId, 0}};
    marks[rootId] = Mark::open;
    while (!path.empty()) {
      auto& [id, next] = path.back();
      const auto& values = std::get<ClassObject>(graph_.objects.at(id)).values;
      if (next == values.size()) {
        // Done means everything below was walked without a cycle. An object shared by two others
        // is met again as done and passed over.
        marks[id] = Mark::done;
        path.pop_back();
        continue;
      }
      // The index advances before a child is pushed, so the walk resumes at the following value.
      // The push may also move the vector's storage, after which `id` and `next` must not be used.
      const Value v = values[next++];
      if (v.kind != Value::Kind::reference) continue;
      if (!std::holds_alternative<ClassObject>(graph_.objects.at(v.number))) continue;
      const auto mark = marks.find(v.number);
      if (mark == marks.end()) {
        marks[v.number] = Mark::open;
        path.emplace_back(v.number, 0);
      } else if (mark->second == Mark::open) {
        // With 1 referring to 2 and 2 back to 1, the path is 1, 2 and object 1 is still open when
        // it is met again.
        return fail("object " + std::to_string(v.number) +
                    " is reached again through its own "
                    "references (a cycle)");
      }
    }
  }
  return true;
}

}  // namespace

bool parse(std::span<const std::uint8_t> bytes, const ReadOptions& options, Graph& out,
           std::string& error) {
  // Clears old content first. After a failure the graph may be partly filled and is not meant to
  // be used; `error` is written only in that case.
  out = Graph{};
  Parser parser(bytes, options, out);
  if (parser.run()) return true;
  error = parser.error();
  return false;
}

}  // namespace engine::nrbf::detail
