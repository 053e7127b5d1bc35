/*
 * Encodes and decodes the basic pieces of a save: single bytes, 32-bit integers with the low byte
 * first, and strings behind a variable-length size. The writer appends to a growing buffer, while
 * the reader moves a cursor over bytes it does not own and returns false when they fall short. The
 * two sides mirror each other, so a change to one encoding needs the matching change in its
 * decoder.
 */
#include "engine/io/nrbf_format.h"

namespace engine::nrbf::format {

const char* recordName(std::uint8_t code) {
  switch (static_cast<Record>(code)) {
    case Record::header:
      return "SerializationHeader";
    case Record::classWithId:
      return "ClassWithId";
    case Record::systemClassWithMembers:
      return "SystemClassWithMembers";
    case Record::classWithMembers:
      return "ClassWithMembers";
    case Record::systemClassWithMembersAndTypes:
      return "SystemClassWithMembersAndTypes";
    case Record::classWithMembersAndTypes:
      return "ClassWithMembersAndTypes";
    case Record::objectString:
      return "BinaryObjectString";
    case Record::binaryArray:
      return "BinaryArray";
    case Record::memberPrimitiveTyped:
      return "MemberPrimitiveTyped";
    case Record::memberReference:
      return "MemberReference";
    case Record::objectNull:
      return "ObjectNull";
    case Record::messageEnd:
      return "MessageEnd";
    case Record::library:
      return "BinaryLibrary";
    case Record::objectNullMultiple256:
      return "ObjectNullMultiple256";
    case Record::objectNullMultiple:
      return "ObjectNullMultiple";
    case Record::arraySinglePrimitive:
      return "ArraySinglePrimitive";
    case Record::arraySingleObject:
      return "ArraySingleObject";
    case Record::arraySingleString:
      return "ArraySingleString";
    case Record::methodCall:
      return "MethodCall";
    case Record::methodReturn:
      return "MethodReturn";
  }
  // Codes come straight from file bytes and may match no enumerator. The enum's fixed underlying
  // type keeps such a cast well defined, and those codes end up here.
  return "unknown record";
}

void ByteWriter::int32(std::int32_t value) {
  // Shifting the unsigned form avoids sign extension; 0x01020304 is stored as 04 03 02 01.
  const auto u = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8)
    bytes_.push_back(static_cast<std::uint8_t>(u >> shift));
}

void ByteWriter::string(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  // A do loop, so that an empty string still writes its one zero length byte. A length of 300 has
  // 0x2c in its low seven bits and 2 above them, which gives ac 02.
  do {
    std::uint8_t part = length & 0x7f;
    length >>= 7;
    if (length) part |= 0x80;
    bytes_.push_back(part);
  } while (length);
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

bool ByteReader::byte(std::uint8_t& out) {
  if (left() < 1) return false;
  out = bytes_[pos_++];
  return true;
}

bool ByteReader::int32(std::int32_t& out) {
  // Fails before consuming anything, so the cursor stays at the start of the integer.
  if (left() < 4) return false;
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[pos_ + i]) << (8 * i);
  pos_ += 4;
  out = static_cast<std::int32_t>(u);
  return true;
}

bool ByteReader::string(std::string& out, std::size_t maxBytes, std::string& error) {
  std::uint32_t length = 0;
  for (int i = 0;; ++i) {
    std::uint8_t part = 0;
    if (!byte(part)) {
      error = "cut short in its length";
      return false;
    }
    // The fifth byte may only carry the top bits of a non-negative 32-bit length.
    if (i == 4 && part > 0x07) {
      error = "malformed length";
      return false;
    }
    length |= static_cast<std::uint32_t>(part & 0x7f) << (7 * i);
    if (!(part & 0x80)) break;
  }
  // This test and the next come before the copy, so a huge length in a short file allocates
  // nothing.
  if (length > maxBytes) {
    error = "length " + std::to_string(length) + " is over the cap of " + std::to_string(maxBytes);
    return false;
  }
  if (length > left()) {
    error =
        "length " + std::to_string(length) + " with only " + std::to_string(left()) + " bytes left";
    return false;
  }
  out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
  pos_ += length;
  // The bytes are already consumed and `out` assigned here, so its content means nothing after a
  // failure.
  if (!validUtf8(out)) {
    error = "not valid UTF-8";
    return false;
  }
  return true;
}

bool validUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra = 0;
    std::uint32_t cp = 0;
    // The lead byte gives the number of continuation bytes and the top bits of the code point. For
    // e2 82 ac, `extra` is 2 and `cp` goes from 2 to 0x82 to 0x20ac.
    if ((c & 0xe0) == 0xc0) {
      extra = 1;
      cp = c & 0x1f;
    } else if ((c & 0xf0) == 0xe0) {
      extra = 2;
      cp = c & 0x0f;
    } else if ((c & 0xf8) == 0xf0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (text.size() - i <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(text[i + k]);
      if ((n & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (n & 0x3f);
    }
    // Indexed by `extra`: a smaller code point took more bytes than it needs, as c0 80 does for
    // zero. Surrogates and values above 0x10ffff are refused too.
    static constexpr std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    i += extra + 1;
  }
  return true;
}

}  // namespace engine::nrbf::format
