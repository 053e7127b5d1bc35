/*
 * Connects JSON text to reflected records and to the scene's settings sections. Text is parsed,
 * required to be an object, run through readValue once with no address to check it and then again
 * to write. References are refused throughout, because nothing here can resolve an id. The readers
 * below throw, and the two public functions turn that into false and an error text.
 */
#include "engine/data/json_fields.h"

#include "engine/data/detail/section_reader.h"
#include "engine/data/detail/value_reader.h"

namespace engine {
namespace data_detail {

std::string describe(const ValueError& error) {
  std::string path = error.path;
  // Paths are built with a dot before each field name, so ".links[0].kind" loses its first dot,
  // while a path starting with an index has none to lose.
  if (path.starts_with(".")) path.erase(0, 1);
  return path.empty() ? error.what() : inQuotes(path) + ": " + error.what();
}

// The record is made only after the check passes, so a bad section throws before anything is
// allocated. Fields the JSON leaves out keep what make() put there, and unknown fields are errors
// because the resolver keeps its default setting.
std::shared_ptr<void> readSection(const SceneSettings::Section& section, const Json& value) {
  FieldType type;
  type.kind = FieldKind::record;
  type.name = section.type->name;
  type.record = section.type;
  const NoReferences resolver;
  readValue(type, value, nullptr, resolver, "");
  auto record = section.make();
  readValue(type, value, record.get(), resolver, "");
  return record;
}

}  // namespace data_detail

namespace {

using namespace data_detail;

FieldType recordType(const TypeInfo& info) {
  FieldType type;
  type.kind = FieldKind::record;
  type.name = info.name;
  type.record = &info;
  return type;
}

// The object test is needed because readValue takes null to mean "leave as it was": a document of
// just null would otherwise succeed and change nothing.
bool parseObject(std::string_view json, Json& document, std::string& error) {
  if (!parseJson(json, document, error)) return false;
  if (document.is_object()) return true;
  error = std::string("the document should be an object, not ") + jsonKind(document);
  return false;
}

}  // namespace

bool readJsonFields(std::string_view json, const TypeInfo& info, void* record, std::string& error,
                    UnknownMembers unknown) {
  Json document;
  if (!parseObject(json, document, error)) return false;
  NoReferences resolver;
  resolver.ignoreUnknownFields = unknown == UnknownMembers::ignore;
  const FieldType type = recordType(info);
  try {
    // Checked whole before anything is written, so a bad member leaves the record as it was.
    readValue(type, document, nullptr, resolver, "");
    readValue(type, document, record, resolver, "");
    return true;
  } catch (const ValueError& e) {
    error = describe(e);
  } catch (const LoadError& e) {
    error = e.what();
  }
  return false;
}

bool applySettingsSection(World& world, std::string_view name, std::string_view json,
                          std::string& error) {
  // The name is looked up before the text is parsed, so an unknown section is reported even when
  // its JSON is also malformed.
  const SceneSettings::Section* section = SceneSettings::find(name);
  if (!section) {
    error = "no settings section named " + inQuotes(name);
    return false;
  }
  Json document;
  if (!parseObject(json, document, error)) return false;
  try {
    const auto record = readSection(*section, document);
    // The owner has the last word: its result is returned as is. The record is held here until the
    // call ends.
    return section->apply(world, record.get(), error);
  } catch (const ValueError& e) {
    error = describe(e);
  } catch (const LoadError& e) {
    error = e.what();
  }
  return false;
}

}  // namespace engine
