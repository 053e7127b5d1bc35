#include "engine/net/json_record.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

const char* jsonKind(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a number";
    default:
      return "a binary value";
  }
}

// One walker for both passes: with a null address it only checks, so a failure leaves the
// record as it was.
class Reader {
 public:
  explicit Reader(std::string& error) : error_(error) {}

  bool record(const Json& j, const TypeInfo& type, void* address, const std::string& path) {
    if (!j.is_object()) return wrong(path.empty() ? "the document" : path, "an object", j);
    for (const auto& field : type.fields) {
      const auto it = j.find(field.name);
      if (it == j.end() || it->is_null()) continue;
      const std::string where = path.empty() ? field.name : path + "." + field.name;
      if (!value(*it, *field.type, address ? field.address(address) : nullptr, where)) return false;
    }
    return true;
  }

 private:
  bool wrong(const std::string& where, const char* expected, const Json& j) {
    error_ = "'" + where + "' should be " + expected + ", not " + jsonKind(j);
    return false;
  }

  bool value(const Json& j, const FieldType& type, void* address, const std::string& where) {
    switch (type.kind) {
      case FieldKind::boolean:
        if (!j.is_boolean()) return wrong(where, "a boolean", j);
        if (address) *static_cast<bool*>(address) = j.get<bool>();
        return true;
      case FieldKind::integer:
        return integer(j, address, where);
      case FieldKind::real:
      case FieldKind::real64:
        if (!j.is_number()) return wrong(where, "a number", j);
        if (address && type.kind == FieldKind::real)
          *static_cast<float*>(address) = j.get<float>();
        else if (address)
          *static_cast<double*>(address) = j.get<double>();
        return true;
      case FieldKind::text:
        if (!j.is_string()) return wrong(where, "a string", j);
        if (address) *static_cast<std::string*>(address) = j.get<std::string>();
        return true;
      case FieldKind::enumeration:
        return enumeration(j, type, address, where);
      case FieldKind::list:
        return list(j, type, address, where);
      case FieldKind::record:
        return record(j, *type.record, address, where);
      default:
        error_ = "'" + where + "' is a " + type.name + ", which JSON records do not hold";
        return false;
    }
  }

  bool integer(const Json& j, void* address, const std::string& where) {
    const bool fits = (j.is_number_integer() && j.get<std::int64_t>() >= INT_MIN &&
                       j.get<std::int64_t>() <= INT_MAX) ||
                      (j.is_number_unsigned() && j.get<std::uint64_t>() <= INT_MAX);
    if (!fits) return wrong(where, "an integer that fits 32 bits", j);
    if (address) *static_cast<int*>(address) = static_cast<int>(j.get<std::int64_t>());
    return true;
  }

  bool enumeration(const Json& j, const FieldType& type, void* address, const std::string& where) {
    int v = 0;
    if (!j.is_string()) return wrong(where, "the name of a value", j);
    if (!type.enumValue(j.get<std::string>(), v)) {
      error_ = "'" + where + "' has no value named '" + j.get<std::string>() + "'";
      return false;
    }
    if (address) *static_cast<int*>(address) = v;
    return true;
  }

  bool list(const Json& j, const FieldType& type, void* address, const std::string& where) {
    if (!j.is_array()) return wrong(where, "an array", j);
    if (type.fixedSize && j.size() != type.size(nullptr)) {
      error_ = "'" + where + "' should hold " + std::to_string(type.size(nullptr)) +
               " elements, not " + std::to_string(j.size());
      return false;
    }
    if (address) type.resize(address, j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      const std::string at = where + "[" + std::to_string(i) + "]";
      if (type.setBool) {  // packed bools have no element address
        if (!j[i].is_boolean()) return wrong(at, "a boolean", j[i]);
        if (address) type.setBool(address, i, j[i].get<bool>());
        continue;
      }
      if (!value(j[i], *type.element, address ? type.at(address, i) : nullptr, at)) return false;
    }
    return true;
  }

  std::string& error_;
};

}  // namespace

bool readJsonRecord(std::string_view json, const TypeInfo& type, void* record, std::string& error) {
  Json document;
  try {
    document = Json::parse(json.begin(), json.end());
  } catch (const Json::exception& e) {
    error = std::string("invalid JSON: ") + e.what();
    return false;
  }
  Reader reader(error);
  return reader.record(document, type, nullptr, "") && reader.record(document, type, record, "");
}

}  // namespace engine
