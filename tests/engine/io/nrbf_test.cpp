/*
 * Tests the codec for NRBF, the .NET binary serialization format, against messages assembled by
 * hand, so that a mistake shared by reader and writer cannot cancel itself out. Small builders
 * give the usual message: a header, a library, a wrapper object with id 1, and the saved record
 * with id 3 that the wrapper's one member refers to. Variations of it cover other valid layouts
 * and malformed input, while round trips use a larger record. Failed reads must name the problem
 * and leave the caller's record as it was.
 */
#include "engine/io/nrbf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace nrbf = engine::nrbf;

// Builds messages byte by byte from the format's record layouts, independently of the codec.
class Message {
 public:
  Message& u8(std::initializer_list<int> values) {
    // Takes ints so that callers can pass plain literals; only the low 8 bits of each are kept.
    for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  Message& i32(std::int32_t v) {
    // Goes through unsigned so the shifts also work for negative values. The low byte comes first:
    // 7 gives 07 00 00 00 and -1 gives four ff bytes.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    return *this;
  }
  // Length in 7-bit groups, low group first, the high bit meaning "more follows".
  Message& str(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    // Runs at least once, so an empty string still gets its single zero length byte. A length of
    // 208 becomes d0 01: the low seven bits, 0x50, with the high bit set, then 1.
    do {
      bytes.push_back(static_cast<std::uint8_t>((n & 0x7f) | (n > 0x7f ? 0x80 : 0)));
      n >>= 7;
    } while (n);
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  Message& add(const Message& other) {
    bytes.insert(bytes.end(), other.bytes.begin(), other.bytes.end());
    return *this;
  }
  // The root is the id of the object the message stands for, by default 1, which is the id
  // wrapperTo gives its record. The major version can be changed to build a message that must be
  // refused.
  Message& header(std::int32_t root = 1, std::int32_t major = 1) {
    return u8({0}).i32(root).i32(-1).i32(major).i32(0);
  }
  // The id is what class records name their library by; start uses 2, which is also the default in
  // classRecord.
  Message& library(std::int32_t id, std::string_view name) { return u8({12}).i32(id).str(name); }
  Message& end() { return u8({11}); }
  // May name an object that comes later in the stream.
  Message& reference(std::int32_t id) { return u8({9}).i32(id); }
  Message& null() { return u8({10}); }
  Message& string(std::int32_t id, std::string_view s) { return u8({6}).i32(id).str(s); }
  // ClassWithMembersAndTypes up to its library id; the member values follow.
  Message& classRecord(std::int32_t id, std::string_view name,
                       std::initializer_list<std::string_view> members,
                       std::initializer_list<int> types, std::initializer_list<int> extra,
                       std::int32_t library = 2) {
    // After the count and the names comes one type code per member, then extra codes only for
    // those that need one: primitives and primitive arrays do, strings and objects do not. The
    // extra list can therefore be shorter than the type list. Nothing here checks that the lists
    // agree.
    u8({5}).i32(id).str(name).i32(static_cast<std::int32_t>(members.size()));
    for (auto m : members) str(m);
    return u8(types).u8(extra).i32(library);
  }
  Message& boolArray(std::int32_t id, std::initializer_list<int> values) {
    // Booleans take a whole byte each. Passing them as ints lets a case write an invalid one, such
    // as 2.
    return u8({15}).i32(id).i32(static_cast<std::int32_t>(values.size())).u8({1}).u8(values);
  }
  Message& intArray(std::int32_t id, std::initializer_list<std::int32_t> values) {
    // The same layout as boolArray with another element code and four bytes per value.
    u8({15}).i32(id).i32(static_cast<std::int32_t>(values.size())).u8({8});
    for (auto v : values) i32(v);
    return *this;
  }

  // Open to the tests, which compare it or cut bytes off its end.
  std::vector<std::uint8_t> bytes;
};

// Member type codes (primitive, string, object, primitive array) and primitive codes.
constexpr int kPrimitive = 0, kString = 1, kObject = 2, kPrimitiveArray = 7;
// These tell a primitive member or a primitive array which element type it holds.
constexpr int kBoolean = 1, kInt32 = 8;

// Its starting values are not zero or empty, so a member the reader never touched can be told from
// one read as 0, "" or an empty array.
struct Pieles {
  CASA_RECORD(Pieles)
 public:
  int elegida = -1;
  std::string nombre = "sin nombre";
  std::vector<bool> compradas{true};
};
CASA_REFLECT(Pieles, "DatosPieles") {
  t.field("elegida", &Pieles::elegida);
  // The reflected name is the member name in the file. Here it needs 8 bytes for 7 letters, since
  // the last takes two in UTF-8 and length prefixes count bytes.
  t.field("nombreÑ", &Pieles::nombre);
  t.field("compradas", &Pieles::compradas);
}

// Covers the member kinds used in round trips: int, bool, string, and arrays of bool and int.
struct Progreso {
  CASA_RECORD(Progreso)
 public:
  int monedas = 0;
  bool anuncios = false;
  std::string jugador;
  std::vector<bool> pieles;
  int nivel = 0;
  std::vector<bool> logros;
  bool vibracion = true;
  std::vector<int> records;
  // Compares all members, so one added later is part of the round trip check without further work.
  bool operator==(const Progreso&) const = default;
};
CASA_REFLECT(Progreso, "ProgresoDelJugador") {
  t.field("monedas", &Progreso::monedas);
  t.field("anunciosQuitados", &Progreso::anuncios);
  t.field("nombreDelJugadorÑandú", &Progreso::jugador);
  t.field("pielesCompradas", &Progreso::pieles);
  t.field("nivel", &Progreso::nivel);
  t.field("logros", &Progreso::logros);
  t.field("vibración", &Progreso::vibracion);
  t.field("récords", &Progreso::records);
}

// Has a float, which the codec does not take as a member; it serves the refusal test.
struct ConDecimales {
  CASA_RECORD(ConDecimales)
 public:
  float volumen = 1;
};
CASA_REFLECT(ConDecimales, "ConDecimales") { t.field("volumen", &ConDecimales::volumen); }

// The class name and the single member name of the outer object; wrapperTo writes the same two
// strings.
const nrbf::Wrapper archivo{"Archivo", "datos"};

// Another root id lets a case point the message at a string or at nothing.
Message start(std::int32_t root = 1) {
  return Message().header(root).library(2, nrbf::defaultLibraryName);
}
Message wrapperTo(std::int32_t id, std::string_view name = "Archivo") {
  // An object member has no extra code, hence the empty last list.
  return Message().classRecord(1, name, {"datos"}, {kObject}, {}).reference(id);
}
// Ends before the member values: the caller must append the int, the string and the array, in that
// order.
Message piecesClass(std::string_view name = "DatosPieles", std::int32_t library = 2) {
  return Message().classRecord(3, name, {"elegida", "nombreÑ", "compradas"},
                               {kPrimitive, kString, kPrimitiveArray}, {kInt32, kBoolean}, library);
}
// The message the reference writer makes for Pieles{7, "Ana", {true, false, true}}.
Message pieces() {
  // The wrapper refers to 3 before that record appears. Within the record the string stands
  // inline, while the array is only referred to and follows afterwards.
  return start()
      .add(wrapperTo(3))
      .add(piecesClass())
      .i32(7)
      .string(4, "Ana")
      .reference(5)
      .boolArray(5, {1, 0, 1})
      .end();
}

Progreso sample() {
  Progreso p;
  // The extremes of int, here and in nivel, show that no bits are lost on the way.
  p.monedas = INT_MIN;
  p.anuncios = true;
  p.jugador = "Ñandú " + std::string(200, 'x');  // a two-byte length prefix
  p.pieles.resize(10);
  p.pieles[0] = p.pieles[9] = true;
  p.nivel = INT_MAX;
  // 300 elements need more than one byte of the length field: 2c 01 00 00.
  for (int i = 0; i < 300; ++i) p.logros.push_back(i % 3 == 0);
  p.vibracion = false;
  p.records = {0, -1, 1 << 30, 42};
  return p;
}

TEST(NrbfWrite, MatchesTheReferenceLayoutByteForByte) {
  std::string error;
  const Pieles p{7, "Ana", {true, false, true}};
  EXPECT_EQ(nrbf::write(archivo, &p, error), pieces().bytes) << error;

  const auto nothing =
      start().add(Message().classRecord(1, "Archivo", {"datos"}, {kObject}, {})).null().end();
  // A null record is still a full message: the wrapper is written, with a null as its member.
  EXPECT_EQ(nrbf::write<Pieles>(archivo, nullptr, error), nothing.bytes) << error;

  nrbf::WriteOptions options;
  options.libraryName = "Juego";
  const auto other = nrbf::write(archivo, &p, error, options);
  const auto expected = Message().header().library(2, "Juego");
  // Guards std::equal, which takes its length from the expected bytes and would otherwise read
  // past a shorter result. Only the header and the library are compared.
  ASSERT_GT(other.size(), expected.bytes.size());
  EXPECT_TRUE(std::equal(expected.bytes.begin(), expected.bytes.end(), other.begin()));
}

TEST(NrbfRoundTrip, EveryMemberKindReadsBackEqual) {
  std::string error;
  const Progreso saved = sample();
  const auto bytes = nrbf::write(archivo, &saved, error);
  // An empty result is how write reports failure.
  ASSERT_FALSE(bytes.empty()) << error;
  Progreso loaded;
  ASSERT_EQ(nrbf::read(bytes, archivo, loaded, error), nrbf::ReadResult::record) << error;
  EXPECT_EQ(loaded, saved);

  const auto empty = nrbf::write<Progreso>(archivo, nullptr, error);
  Progreso untouched = saved;
  // A saved null is a result of its own, not an error, and the target keeps its values.
  EXPECT_EQ(nrbf::read(empty, archivo, untouched, error), nrbf::ReadResult::nothing) << error;
  EXPECT_EQ(untouched, saved);
}

TEST(NrbfRead, MemberOrderInTheFileNeedNotBeTheDeclarationOrder) {
  // A copy of the type description with its fields turned round, so the writer puts the members in
  // the opposite order and the reader has to match them by name.
  engine::TypeInfo reversed = Progreso::staticType();
  std::reverse(reversed.fields.begin(), reversed.fields.end());
  std::string error;
  const Progreso saved = sample();
  const auto bytes = nrbf::write(archivo, reversed, &saved, error);
  ASSERT_FALSE(bytes.empty()) << error;
  // Shows that the reversal reached the bytes; without it the test could pass on an ordinary
  // message.
  ASSERT_NE(bytes, nrbf::write(archivo, &saved, error));
  Progreso loaded;
  ASSERT_EQ(nrbf::read(bytes, archivo, loaded, error), nrbf::ReadResult::record) << error;
  EXPECT_EQ(loaded, saved);
}

// Layouts another writer may produce: each must read as the record shown.
TEST(NrbfRead, AcceptsOtherLayoutsTheFormatAllows) {
  struct Case {
    const char* name;
    Message message;
    Pieles expected;
  };
  // Null and missing differ: a null string or array reads as empty, while a member absent from the
  // file keeps its starting value. In the last row only elegida is known and becomes 8; the string
  // and the int array are read past.
  const std::vector<Case> cases = {
      {"reference layout", pieces(), {7, "Ana", {true, false, true}}},
      {"any library name and id",
       Message()
           .header()
           .library(9, "Otra, Version=1.2.3.4")
           .classRecord(1, "Archivo", {"datos"}, {kObject}, {}, 9)
           .reference(3)
           .add(piecesClass("DatosPieles", 9))
           .i32(1)
           .string(4, "b")
           .reference(5)
           .boolArray(5, {0})
           .end(),
       {1, "b", {false}}},
      {"record inline in the wrapper, members reordered",
       start()
           .classRecord(1, "Archivo", {"datos"}, {kObject}, {})
           .classRecord(3, "DatosPieles", {"compradas", "elegida", "nombreÑ"},
                        {kPrimitiveArray, kPrimitive, kString}, {kBoolean, kInt32})
           .boolArray(5, {1, 1})
           .i32(-3)
           .string(4, "Ñu")
           .end(),
       {-3, "Ñu", {true, true}}},
      {"objects before the records that refer to them",
       start()
           .boolArray(5, {0, 1})
           .string(4, "Eva")
           .add(piecesClass())
           .i32(2)
           .reference(4)
           .reference(5)
           .add(wrapperTo(3))
           .end(),
       {2, "Eva", {false, true}}},
      {"null string and null array",
       start().add(wrapperTo(3)).add(piecesClass()).i32(5).null().null().end(),
       {5, "", {}}},
      {"unknown members skipped, missing ones keep their values",
       start()
           .add(wrapperTo(3))
           .classRecord(3, "DatosPieles", {"nuevo", "elegida", "otros"},
                        {kString, kPrimitive, kPrimitiveArray}, {kInt32, kInt32})
           .string(4, "x")
           .i32(8)
           .reference(5)
           .intArray(5, {1, 2})
           .end(),
       {8, "sin nombre", {true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record per case, so kept starting values are not leftovers from the row before.
    Pieles p;
    std::string error;
    ASSERT_EQ(nrbf::read(c.message.bytes, archivo, p, error), nrbf::ReadResult::record) << error;
    EXPECT_EQ(p.elegida, c.expected.elegida);
    EXPECT_EQ(p.nombre, c.expected.nombre);
    EXPECT_EQ(p.compradas, c.expected.compradas);
  }
}

TEST(NrbfRead, RejectsMalformedStreamsWithAnErrorAndLeavesTheRecord) {
  // Stops right after the reference to the array, and the caller adds the array record. Giving 99
  // while the array has id 5 makes a dangling reference; giving 4 points it at the string.
  const auto withValues = [](std::int32_t arrayRef, std::string_view text) {
    return start().add(wrapperTo(3)).add(piecesClass()).i32(7).string(4, text).reference(arrayRef);
  };
  const auto trailing = pieces().u8({0});
  auto noEnd = pieces();
  // MessageEnd is a single byte, so this removes exactly that record.
  noEnd.bytes.pop_back();
  struct Case {
    const char* name;
    Message message;
    // A fragment that must occur somewhere in the message, not the whole text.
    const char* error;
  };
  // Several rows claim a size without the data behind it. The prefix ff ff ff 7f means 2^28 - 1
  // bytes and breaks the cap, whereas 100 followed by one byte fails on what is left. Five ff
  // bytes are malformed in themselves, since the fifth still announces another group.
  const std::vector<Case> cases = {
      {"empty", Message(), "cut short"},
      {"no header first", Message().library(2, "x").end(), "instead of SerializationHeader"},
      {"another version", Message().header(1, 2).end(), "version 2.0"},
      {"unknown record type", start().u8({99}).end(), "record type 99"},
      {"a record type saves never hold", start().u8({7}).end(), "record type 7"},
      {"a record the member cannot hold",
       start().add(wrapperTo(3)).add(piecesClass()).i32(7).boolArray(4, {1}).reference(5),
       "cannot hold"},
      {"string length over the cap",
       Message().header().u8({12}).i32(2).u8({0xff, 0xff, 0xff, 0x7f}), "over the cap"},
      {"string longer than the bytes left", Message().header().u8({12}).i32(2).u8({100, 'a'}),
       "only 1 bytes left"},
      {"malformed length prefix",
       Message().header().u8({12}).i32(2).u8({0xff, 0xff, 0xff, 0xff, 0xff}), "malformed length"},
      {"string that is not UTF-8", withValues(5, "\xc3\x28").boolArray(5, {1}).end(), "UTF-8"},
      {"huge array length", withValues(5, "a").u8({15}).i32(5).i32(INT_MAX).u8({1}).end(),
       "outside 0.."},
      {"array longer than the bytes left", withValues(5, "a").u8({15}).i32(5).i32(1000).u8({1, 1}),
       "bytes left"},
      {"huge member count", start().u8({5}).i32(1).str("Archivo").i32(INT_MAX).end(),
       "member count"},
      {"negative member count", start().u8({5}).i32(1).str("Archivo").i32(-1).end(),
       "member count"},
      {"boolean byte that is not 0 or 1", withValues(5, "a").boolArray(5, {1, 2}).end(),
       "boolean byte 2"},
      {"dangling reference", withValues(99, "a").boolArray(5, {1}).end(), "object 99"},
      {"cyclic reference", start().add(wrapperTo(1)).end(), "cycle"},
      {"object id used twice", withValues(4, "a").boolArray(4, {1}).end(), "used twice"},
      {"class of an unknown library", start().add(wrapperTo(3)).add(piecesClass("DatosPieles", 7)),
       "library id 7"},
      {"member type saves never hold", start().classRecord(1, "Archivo", {"datos"}, {4}, {}).end(),
       "member type 4"},
      {"primitive type saves never hold",
       start().classRecord(1, "Archivo", {"datos"}, {kPrimitive}, {6}).end(), "primitive type 6"},
      {"member named twice",
       start().classRecord(1, "Archivo", {"datos", "datos"}, {kObject, kObject}, {}).end(),
       "appears twice"},
      {"wrong root class",
       start().add(wrapperTo(3, "Otro")).add(piecesClass()).i32(7).null().null().end(),
       "not class 'Archivo'"},
      {"root id naming a string",
       start(4).add(wrapperTo(3)).add(piecesClass()).i32(7).string(4, "a").null().end(),
       "root is a string"},
      {"root id naming nothing",
       start(42).add(wrapperTo(3)).add(piecesClass()).i32(1).null().null().end(),
       "names no object"},
      {"saved record of another class",
       start().add(wrapperTo(3)).add(piecesClass("OtraCosa")).i32(7).null().null().end(),
       "class 'OtraCosa'"},
      {"wrong member type",
       start()
           .add(wrapperTo(3))
           .classRecord(3, "DatosPieles", {"elegida"}, {kString}, {})
           .string(4, "7")
           .end(),
       "is String in the file"},
      {"wrong array element type",
       start()
           .add(wrapperTo(3))
           .classRecord(3, "DatosPieles", {"compradas"}, {kPrimitiveArray}, {kInt32})
           .reference(4)
           .intArray(4, {1})
           .end(),
       "Int32[] in the file"},
      {"array member referring to a string", withValues(4, "a").end(), "refers to a string"},
      {"trailing bytes", trailing, "1 bytes after MessageEnd"},
      {"no message end", noEnd, "no MessageEnd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pieles p;
    std::string error;
    EXPECT_EQ(nrbf::read(c.message.bytes, archivo, p, error), nrbf::ReadResult::error);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // Some rows fail only at the very end: with a trailing byte the record was already complete as
    // {7, "Ana", ...}. The values must therefore not reach the caller until the whole message has
    // been accepted.
    EXPECT_EQ(p.elegida, -1);
    EXPECT_EQ(p.nombre, "sin nombre");
    EXPECT_EQ(p.compradas, std::vector<bool>{true});
  }
}

TEST(NrbfRead, RejectsTheMessageCutAtEveryByte) {
  std::string error;
  const Progreso saved = sample();
  const auto bytes = nrbf::write(archivo, &saved, error);
  // Covers lengths from 0 up to one byte short of the full message, so a cut that drops only
  // MessageEnd must fail too.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    Progreso p;
    const std::span<const std::uint8_t> cut(bytes.data(), n);
    ASSERT_EQ(nrbf::read(cut, archivo, p, error), nrbf::ReadResult::error) << "cut at " << n;
    ASSERT_FALSE(error.empty());
    // Cleared so that the check for a text speaks for this cut and not for an earlier one.
    error.clear();
  }
}

TEST(NrbfCodec, RefusesRecordsWithMembersTheFormatShapeCannotHold) {
  std::string error;
  const ConDecimales c;
  EXPECT_TRUE(nrbf::write(archivo, &c, error).empty());
  EXPECT_NE(error.find("volumen"), std::string::npos) << error;
  ConDecimales out;
  error.clear();
  // The message holds a valid Pieles, yet the error names volumen: the target's own members are
  // what is refused, not the file's.
  EXPECT_EQ(nrbf::read(pieces().bytes, archivo, out, error), nrbf::ReadResult::error);
  EXPECT_NE(error.find("volumen"), std::string::npos) << error;
}

}  // namespace
