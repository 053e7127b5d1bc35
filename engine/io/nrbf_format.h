#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Record, member-type and primitive-type codes of the binary object format, and the little-endian
// byte helpers the codec's writer and reader share.
namespace engine::nrbf::format {

enum class Record : std::uint8_t {
  header = 0,
  classWithId = 1,
  systemClassWithMembers = 2,
  classWithMembers = 3,
  systemClassWithMembersAndTypes = 4,
  classWithMembersAndTypes = 5,
  objectString = 6,
  binaryArray = 7,
  memberPrimitiveTyped = 8,
  memberReference = 9,
  objectNull = 10,
  messageEnd = 11,
  library = 12,
  objectNullMultiple256 = 13,
  objectNullMultiple = 14,
  arraySinglePrimitive = 15,
  arraySingleObject = 16,
  arraySingleString = 17,
  methodCall = 21,
  methodReturn = 22
};

enum class MemberType : std::uint8_t {
  primitive = 0,
  string = 1,
  object = 2,
  systemClass = 3,
  klass = 4,
  objectArray = 5,
  stringArray = 6,
  primitiveArray = 7
};

enum class Primitive : std::uint8_t { boolean = 1, int32 = 8 };

const char* recordName(std::uint8_t code);

class ByteWriter {
 public:
  void byte(std::uint8_t value) { bytes_.push_back(value); }
  void record(Record r) { byte(static_cast<std::uint8_t>(r)); }
  void int32(std::int32_t value);
  // 7 bits of length per byte, low bits first, then the UTF-8 bytes.
  void string(std::string_view text);
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Reads from untrusted bytes: every read checks what is left and reports failure instead of
// reading past the end.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t offset() const { return pos_; }
  std::size_t left() const { return bytes_.size() - pos_; }
  bool byte(std::uint8_t& out);
  bool int32(std::int32_t& out);
  // False with `error` set when the prefix is malformed, too long for what is left, over
  // `maxBytes`, or the text is not UTF-8.
  bool string(std::string& out, std::size_t maxBytes, std::string& error);

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

bool validUtf8(std::string_view text);

}  // namespace engine::nrbf::format
