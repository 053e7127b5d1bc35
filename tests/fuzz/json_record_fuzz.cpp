// Feeds arbitrary text to the JSON record readers (a peer's documents and our own files). A
// refused document must leave the record as it was.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json_fields.h"
#include "engine/math/vector3.h"
#include "engine/net/json_record.h"

namespace {

// These values must agree with the numbers paired with the names below.
enum class Kind { comic, skin, surprise };

}  // namespace

// A specialisation cannot be declared inside the unnamed namespace, so that namespace is closed
// here and opened again afterwards.
template <>
struct engine::EnumNames<Kind> {
  static std::vector<std::pair<std::string, int>> get() {
    return {{"comic", 0}, {"skin", 1}, {"surprise", 2}};
  }
};

namespace {

struct Link {
  CASA_RECORD(Link)
 public:
  std::string url = "none";
  Kind kind = Kind::comic;
  bool operator==(const Link&) const = default;
};
CASA_REFLECT(Link, "fuzz.Link") { t.field("url", &Link::url).field("kind", &Link::kind); }

// Most defaults differ from zero, so a reader that clears a field before refusing the text is
// noticed.
struct Document {
  CASA_RECORD(Document)
 public:
  int version = 1;
  bool active = true;
  float scale = 1;
  double pause = 2;
  std::string note = "default";
  std::vector<bool> seen;
  std::array<int, 2> size{4, 5};
  engine::Vector3 at;
  std::vector<Link> links;
  bool operator==(const Document&) const = default;
};
// A member left out here would never be read, and the comparison could not test it.
CASA_REFLECT(Document, "fuzz.Document") {
  t.field("version", &Document::version).field("active", &Document::active);
  t.field("scale", &Document::scale).field("pause", &Document::pause);
  t.field("note", &Document::note).field("seen", &Document::seen);
  t.field("size", &Document::size).field("at", &Document::at).field("links", &Document::links);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const Document untouched;
  Document peer;
  // If a text with a good version and a bad size is refused, version must still be 1. Accepted
  // text is not checked further.
  if (!engine::readJsonRecord(text, peer, error) && !(peer == untouched)) std::abort();
  // A fresh record, because the first reader may have accepted the text and filled the other one.
  Document own;
  if (!engine::readJsonFields(text, own, error) && !(own == untouched)) std::abort();
  return 0;
}
