/*
 * Reads JSON text into reflected C++ records and checks both the values and the error messages.
 * The records declare their members through the reflection macros, and the enum gets its names
 * from a specialised table, so the reader has no code of its own for these types. One test covers
 * a good document with gaps and extras; the other feeds bad documents and expects the record to
 * stay as it was built.
 */
#include "engine/net/json_record.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

enum class Tipo { comic, piel, sorpresa };

}  // namespace

// An explicit specialisation has to stand in a namespace that encloses engine, which the unnamed
// one does not, so that one is closed here and opened again below.
template <>
struct engine::EnumNames<Tipo> {
  static std::vector<std::pair<std::string, int>> get() {
    // The numbers have to match the enumerators' values: "sorpresa" maps to 2, which is
    // Tipo::sorpresa. A text not listed here, such as "dragón", is an error when read.
    return {{"comic", 0}, {"piel", 1}, {"sorpresa", 2}};
  }
};

namespace {

struct Enlace {
  CASA_RECORD(Enlace)
 public:
  std::string url = "sin url";
  Tipo tipo = Tipo::comic;
};
CASA_REFLECT(Enlace, "Enlace") {
  t.field("url", &Enlace::url);
  t.field("tipo", &Enlace::tipo);
}

// Covers the member kinds the reader is tested on. The scalar defaults differ from zero and false,
// so a kept default cannot be mistaken for a cleared member.
struct Extras {
  CASA_RECORD(Extras)
 public:
  int version = 1;
  bool activo = true;
  float escala = 1;
  double pausa = 2;
  std::string nota = "por defecto";
  // Elements of std::vector<bool> are packed bits behind proxy objects, so no bool& can refer to
  // one and a reader cannot fill them in place like other lists.
  std::vector<bool> vistos;
  // The fixed size works as an upper limit: two numbers fit, and a list of three is refused.
  std::array<int, 2> tamaño{4, 5};
  std::vector<Enlace> enlaces;
};
CASA_REFLECT(Extras, "Extras") {
  t.field("version", &Extras::version);
  t.field("activo", &Extras::activo);
  t.field("escala", &Extras::escala);
  t.field("pausa", &Extras::pausa);
  t.field("nota", &Extras::nota);
  t.field("vistos", &Extras::vistos);
  t.field("tamaño", &Extras::tamaño);
  t.field("enlaces", &Extras::enlaces);
}

TEST(JsonRecord, ReadsMembersByNameKeepingDefaultsAndIgnoringUnknownOnes) {
  Extras e;
  std::string error;
  // "activo" is left out and "nota" is null, and both keep their defaults. "pausa" is an integer
  // read into a double, and the unknown member is skipped together with its nested list.
  ASSERT_TRUE(engine::readJsonRecord(R"({
      "version": 7, "escala": 0.5, "pausa": 3, "nota": null, "desconocido": {"a": [1, 2]},
      "vistos": [true, false, true], "tamaño": [640, 480],
      "enlaces": [{"url": "https://a.example/ñ", "tipo": "sorpresa"}, {}]
    })",
                                     e, error))
      << error;
  EXPECT_EQ(e.version, 7);
  EXPECT_TRUE(e.activo);
  EXPECT_FLOAT_EQ(e.escala, 0.5f);
  EXPECT_DOUBLE_EQ(e.pausa, 3.0);
  EXPECT_EQ(e.nota, "por defecto");
  EXPECT_EQ(e.vistos, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(e.tamaño, (std::array<int, 2>{640, 480}));
  ASSERT_EQ(e.enlaces.size(), 2u);
  EXPECT_EQ(e.enlaces[0].url, "https://a.example/ñ");
  EXPECT_EQ(e.enlaces[0].tipo, Tipo::sorpresa);
  // The second list entry was an empty object, so it holds a default-built Enlace.
  EXPECT_EQ(e.enlaces[1].url, "sin url");
}

TEST(JsonRecord, BadDocumentsAreErrorsNamingTheMemberAndLeaveTheRecord) {
  struct Case {
    const char* json;
    const char* error;
  };
  // 4294967296 is 2^32, which would turn into 0 if cut to 32 bits. In the "activo" case good
  // values for "version" and "nota" precede the bad one, so the checks below fail if members are
  // written before the whole document is accepted.
  const std::vector<Case> cases = {
      {"", "malformed JSON"},
      {R"({"version": 1,)", "malformed JSON"},
      {R"({"version": 1} trailing)", "malformed JSON"},
      {"[1, 2]", "the document"},
      {R"({"version": "7"})", "'version': should be an integer"},
      {R"({"version": 2.5})", "'version'"},
      {R"({"version": 4294967296})", "'version'"},
      {R"({"version": 3, "nota": "x", "activo": 1})", "'activo': should be a bool"},
      {R"({"escala": "grande"})", "'escala': should be a number"},
      {R"({"nota": 5})", "'nota': should be a string"},
      {R"({"vistos": [true, 0]})", "'vistos[1]'"},
      {R"({"tamaño": [1, 2, 3]})", "'tamaño': should hold at most 2"},
      {R"({"enlaces": {}})", "'enlaces': should be a list"},
      {R"({"enlaces": [{"tipo": "dragón"}]})", "'enlaces[0].tipo': has no value named"},
      {R"({"enlaces": [{"url": 1}]})", "'enlaces[0].url'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    Extras e;
    std::string error;
    EXPECT_FALSE(engine::readJsonRecord(c.json, e, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(e.version, 1);
    EXPECT_EQ(e.nota, "por defecto");
    EXPECT_TRUE(e.vistos.empty());
    EXPECT_TRUE(e.enlaces.empty());
  }
}

}  // namespace
