/*
 * Serialises one record as a tagged byte stream: a header and library, a wrapper object whose
 * single member points at the record, then the record's class with its values, then its arrays.
 * write drives the steps, and their order matters because each helper only appends to the same
 * ByteWriter. Objects are tied together by ids: the fixed ones below, then numbers handed out
 * while the values are written. The helpers that append report no errors, so names, types and
 * lengths are checked before the first byte.
 */
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/io/nrbf.h"
#include "engine/io/nrbf_format.h"
#include "engine/io/nrbf_members.h"

namespace engine::nrbf {
namespace {

using format::ByteWriter;
using format::MemberType;
using format::Primitive;
using format::Record;

// These three ids are taken in every stream, so strings and arrays are numbered from recordId + 1,
// which is 4.
constexpr std::int32_t rootId = 1;
constexpr std::int32_t libraryId = 2;
constexpr std::int32_t recordId = 3;

// Lengths are written as int32; a size_t above this would not survive the cast.
constexpr auto maxLength = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());

// Borrows the field description and the record's memory, so both must outlive the write.
struct Member {
  const FieldInfo* field;
  detail::Shape shape;
  const void* address;
};

// An array still to be written. It points into the members vector, which must not grow or go away
// before writeArray has run.
struct PendingArray {
  std::int32_t id;
  const Member* member;
};

void writeHeader(ByteWriter& out, const std::string& libraryName) {
  out.record(Record::header);
  out.int32(rootId);
  out.int32(-1);  // header id
  out.int32(1);   // major version
  out.int32(0);   // minor version
  out.record(Record::library);
  out.int32(libraryId);
  out.string(libraryName);
}

void writeWrapper(ByteWriter& out, const Wrapper& wrapper, bool hasRecord) {
  out.record(Record::classWithMembersAndTypes);
  out.int32(rootId);
  out.string(wrapper.className);
  out.int32(1);
  out.string(wrapper.memberName);
  out.byte(static_cast<std::uint8_t>(MemberType::object));
  out.int32(libraryId);
  // The reference points forward: the object with recordId is written only after the wrapper is
  // complete. A null record leaves nothing to point at, so a null marker takes the member's place.
  if (hasRecord) {
    out.record(Record::memberReference);
    out.int32(recordId);
  } else {
    out.record(Record::objectNull);
  }
}

// Writes the description only. Names, type bytes and primitive bytes are three separate runs over
// the same vector, so position alone ties them to a member, and writeValues must follow at once in
// that same order.
void writeClassRecord(ByteWriter& out, const std::string& name,
                      const std::vector<Member>& members) {
  out.record(Record::classWithMembersAndTypes);
  out.int32(recordId);
  out.string(name);
  out.int32(static_cast<std::int32_t>(members.size()));
  for (const auto& m : members) out.string(m.field->name);
  for (const auto& m : members) out.byte(static_cast<std::uint8_t>(detail::formatOf(m.shape).type));
  for (const auto& m : members) {
    const auto f = detail::formatOf(m.shape);
    // Only these two kinds carry an extra byte, so the run can be shorter than the member list.
    if (f.type == MemberType::primitive || f.type == MemberType::primitiveArray)
      out.byte(static_cast<std::uint8_t>(f.primitive));
  }
  out.int32(libraryId);
}

// Strings go inline where they are met; arrays are referenced and follow the record, each id
// taken in the order the members are met, as the reference writer's breadth-first walk does.
std::vector<PendingArray> writeValues(ByteWriter& out, const std::vector<Member>& members) {
  // For members string, int array, string the ids are 4, 5 and 6: both strings are written here in
  // full, while the array leaves only a reference to 5.
  std::int32_t nextId = recordId + 1;
  std::vector<PendingArray> pending;
  for (const auto& m : members) {
    switch (m.shape) {
      case detail::Shape::int32:
        out.int32(*static_cast<const int*>(m.address));
        break;
      case detail::Shape::boolean:
        out.byte(*static_cast<const bool*>(m.address) ? 1 : 0);
        break;
      case detail::Shape::string:
        out.record(Record::objectString);
        out.int32(nextId++);
        out.string(*static_cast<const std::string*>(m.address));
        break;
      case detail::Shape::boolArray:
      case detail::Shape::intArray:
        out.record(Record::memberReference);
        out.int32(nextId);
        // The reference above and the pending entry must share one id, so the counter moves on
        // only here.
        pending.push_back({nextId++, &m});
        break;
    }
  }
  return pending;
}

// array.id has to be the id writeValues already referenced, or the member would point at nothing.
void writeArray(ByteWriter& out, const PendingArray& array) {
  const Member& m = *array.member;
  const FieldType& type = *m.field->type;
  const std::size_t length = type.size(m.address);
  out.record(Record::arraySinglePrimitive);
  out.int32(array.id);
  out.int32(static_cast<std::int32_t>(length));
  if (m.shape == detail::Shape::boolArray) {
    out.byte(static_cast<std::uint8_t>(Primitive::boolean));
    for (std::size_t i = 0; i < length; ++i) {
      // With getBool the value is fetched by index; without it, at must yield the address of a
      // real bool. The const_cast only satisfies at's parameter, as the element is just read.
      const bool v = type.getBool
                         ? type.getBool(m.address, i)
                         : *static_cast<const bool*>(type.at(const_cast<void*>(m.address), i));
      out.byte(v ? 1 : 0);
    }
  } else {
    out.byte(static_cast<std::uint8_t>(Primitive::int32));
    for (std::size_t i = 0; i < length; ++i)
      out.int32(*static_cast<const int*>(type.at(const_cast<void*>(m.address), i)));
  }
}

bool collectMembers(const TypeInfo& type, const void* record, std::vector<Member>& out,
                    std::string& error) {
  for (const auto& field : type.fields) {
    Member m{&field, {}, field.address(const_cast<void*>(record))};
    // The type has already passed supports in write, and the shape found here decides how the
    // address is cast later.
    detail::shapeOf(*field.type, m.shape);
    const bool isArray = m.shape == detail::Shape::boolArray || m.shape == detail::Shape::intArray;
    const std::size_t length = isArray ? field.type->size(m.address)
                               : m.shape == detail::Shape::string
                                   ? static_cast<const std::string*>(m.address)->size()
                                   : 0;
    // A length of 2147483647 still passes and one more is refused. On failure out keeps the
    // members gathered so far, and write drops them.
    if (length > maxLength) {
      error = "member '" + field.name + "' is too long to save";
      return false;
    }
    out.push_back(m);
  }
  return true;
}

}  // namespace

// An empty result means failure. A null record is valid input and gives a complete stream whose
// wrapper member is null.
std::vector<std::uint8_t> write(const Wrapper& wrapper, const TypeInfo& recordType,
                                const void* record, std::string& error,
                                const WriteOptions& options) {
  if (wrapper.className.empty() || wrapper.memberName.empty()) {
    error = "the wrapper needs a class name and a member name";
    return {};
  }
  if (!supports(recordType, error)) return {};
  std::vector<Member> members;
  if (record && !collectMembers(recordType, record, members, error)) return {};

  ByteWriter out;
  writeHeader(out, options.libraryName);
  writeWrapper(out, wrapper, record != nullptr);
  if (record) {
    writeClassRecord(out, recordType.name, members);
    // writeValues finishes before the loop body first runs, so no array lands in the middle of the
    // record's values.
    for (const auto& array : writeValues(out, members)) writeArray(out, array);
  }
  out.record(Record::messageEnd);
  return out.take();
}

}  // namespace engine::nrbf
