/*
 * Turns JSON values into reflected fields, with readValue choosing a reader by field kind and the
 * list and record readers calling it again for their contents. The same code serves two passes:
 * with a null address it checks everything, and with a real one it also writes. Errors are thrown
 * as ValueError, and each list or record they pass through adds its step to the front of the path.
 * References go through the caller's Resolver, which decides what an id means.
 */
#include "engine/data/detail/value_reader.h"

#include <cmath>
#include <limits>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_event.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"

namespace engine::data_detail {
namespace {

// Every type mismatch ends here, so the messages share one shape: "should be a bool, not a
// string".
[[noreturn]] void wrong(const std::string& expected, const Json& v) {
  throw ValueError("should be " + expected + ", not " + jsonKind(v));
}

// T must be the field's exact storage type, because the address carries no type of its own. A null
// address marks the checking pass, where the value has been validated and is then dropped.
template <class T>
void store(void* address, const T& value) {
  if (address) *static_cast<T*>(address) = value;
}

double readNumber(const Json& v) {
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) {
    const auto& s = v.get_ref<const std::string&>();
    // JSON has no literal for infinity, so these two strings stand for it. Any other string falls
    // through to the type error.
    if (s == "inf") return std::numeric_limits<double>::infinity();
    if (s == "-inf") return -std::numeric_limits<double>::infinity();
  }
  wrong("a number", v);
}

float readFloat(const Json& v) {
  const double d = readNumber(v);
  // Only finite values are range checked, so "inf" passes through as a float infinity while 1e39
  // is refused rather than turned into one.
  if (std::isfinite(d) && std::abs(d) > std::numeric_limits<float>::max())
    throw ValueError("number out of range for a float");
  return static_cast<float>(d);
}

}  // namespace

int readInt(const Json& v) {
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  // Unsigned is tested first because the library's is_number_integer is also true for unsigned
  // values. Comparing as 64-bit keeps 3000000000 from wrapping to a negative int: it exceeds
  // 2147483647 and throws.
  if (v.is_number_unsigned()) {
    if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(hi))
      throw ValueError("integer out of range");
    return static_cast<int>(v.get<std::uint64_t>());
  }
  if (v.is_number_integer()) {
    const auto i = v.get<std::int64_t>();
    if (i < lo || i > hi) throw ValueError("integer out of range");
    return static_cast<int>(i);
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // A float counts as an integer when it has no fraction and fits: 3.0 gives 3, while 2.5 and
    // 1e10 drop to the type error below. The range test must precede the cast, since casting a
    // double that does not fit is undefined.
    if (d == std::floor(d) && d >= lo && d <= hi) return static_cast<int>(d);
  }
  wrong("an integer", v);
}

namespace {

// Vectors, quaternions and colours: a list of numbers, or an object naming the components.
void readFloats(const Json& v, float* out, const char* names, std::size_t minCount) {
  // The length of `names` is also the most numbers `out` can take, so `out` needs room for that
  // many floats. The caller fills `out` with defaults first, since components that are not given
  // are left alone.
  const std::size_t n = std::char_traits<char>::length(names);
  if (v.is_array()) {
    if (v.size() < minCount || v.size() > n)
      throw ValueError("should hold " + std::to_string(minCount) +
                       (minCount == n ? "" : " to " + std::to_string(n)) + " numbers, not " +
                       std::to_string(v.size()));
    // A list may stop at minCount: a colour of three numbers sets r, g and b and keeps the alpha
    // already in `out`.
    for (std::size_t i = 0; i < v.size(); ++i) out[i] = readFloat(v[i]);
    return;
  }
  if (!v.is_object()) wrong("a list of numbers", v);
  for (const auto& [key, item] : v.items()) {
    const auto at = std::string_view(names).find(key);
    // The length test matters because find also matches longer runs: "xy" would be found at 0 and
    // taken for x, and so would an empty key.
    if (key.size() != 1 || at == std::string_view::npos)
      throw ValueError("unknown component " + inQuotes(key));
    out[at] = readFloat(item);
  }
}

}  // namespace

// Components missing from the object form become 0 and do not keep the field's old value: {"y": 2}
// reads as (0, 2).
Vector2 readVector2(const Json& v) {
  float f[2] = {};
  readFloats(v, f, "xy", 2);
  return {f[0], f[1]};
}

Vector3 readVector3(const Json& v) {
  float f[3] = {};
  readFloats(v, f, "xyz", 3);
  return {f[0], f[1], f[2]};
}

Vector4 readVector4(const Json& v) {
  float f[4] = {};
  readFloats(v, f, "xyzw", 4);
  return {f[0], f[1], f[2], f[3]};
}

// A list of four is x, y, z, w; a list of three is Euler angles in degrees.
Quaternion readQuaternion(const Json& v) {
  // Three numbers must be caught here, because readFloats below insists on four and would refuse
  // them.
  if (v.is_array() && v.size() == 3) return Quaternion::euler(readVector3(v));
  // Starting from the identity lets the object form leave parts out: {"y": 1} keeps w at 1 and
  // normalises to about (0, 0.707, 0, 0.707).
  float q[4] = {0, 0, 0, 1};
  readFloats(v, q, "xyzw", 4);
  const float length = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
  // Written as a negated comparison so that a NaN length fails too. A zero or infinite length
  // cannot be divided out, so it is refused before the normalising below.
  if (!(length > 1e-6f) || !std::isfinite(length)) throw ValueError("not a rotation");
  return {q[0] / length, q[1] / length, q[2] / length, q[3] / length};
}

namespace {

// Returns -1 for anything that is not a hex digit; readColor relies on that to reject the pair.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Color readColor(const Json& v) {
  // Opaque black is the start, so alpha stays 1 when the list, object or string does not give it.
  float c[4] = {0, 0, 0, 1};
  if (!v.is_string()) {
    readFloats(v, c, "rgba", 3);
  } else {
    const auto& s = v.get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
      throw ValueError("should be a colour as #RRGGBB or #RRGGBBAA");
    // Each step takes two digits after the '#'. "#FF8000" has 7 characters, so k runs 0 to 2 and
    // gives 1, 128/255 (about 0.502) and 0, while the 9-character form adds k = 3 for alpha.
    for (std::size_t k = 0; 2 * k + 1 < s.size(); ++k) {
      const int hi = hexDigit(s[2 * k + 1]), lo = hexDigit(s[2 * k + 2]);
      if (hi < 0 || lo < 0) throw ValueError("bad colour " + inQuotes(s));
      c[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
  }
  return {c[0], c[1], c[2], c[3]};
}

int readEnum(const FieldType& type, const Json& v) {
  // Only strings are looked up by name; anything else has to pass as an integer.
  if (!v.is_string()) return readInt(v);
  int value = 0;
  const auto& name = v.get_ref<const std::string&>();
  if (type.enumValue(name, value)) return value;
  // The names are gathered only on failure, so that the message can list every accepted one.
  std::string known;
  for (const auto& [n, number] : type.enumValues) known += (known.empty() ? "" : ", ") + n;
  throw ValueError("has no value named " + inQuotes(name) + " (one of: " + known + ")");
}

// Runs `read` on each item and puts the index in front of the path of any ValueError. Catching by
// reference and rethrowing with a bare throw keeps the same exception object, so the longer path
// travels on. An error at "kind" in item 0 of "links" grows from ".kind" to "[0].kind" to
// ".links[0].kind".
template <class F>
void eachItem(const Json& v, F&& read) {
  for (std::size_t i = 0; i < v.size(); ++i) {
    try {
      read(i, v[i]);
    } catch (ValueError& e) {
      e.path = "[" + std::to_string(i) + "]" + e.path;
      throw;
    }
  }
}

void readList(const FieldType& type, const Json& v, void* address, const Resolver& resolver,
              const std::string& scope) {
  if (!v.is_array()) wrong("a list", v);
  // A fixed array's size needs no instance, so it is checked before any object exists.
  if (type.fixedSize && v.size() > type.size(address))
    throw ValueError("should hold at most " + std::to_string(type.size(address)) + " items, not " +
                     std::to_string(v.size()));
  // Resizing comes before the items are read, because at(address, i) below needs the element to
  // exist.
  if (address && !type.fixedSize) type.resize(address, v.size());
  eachItem(v, [&](std::size_t i, const Json& item) {
    // Bool lists are written by index through setBool instead of by element address. This branch
    // does not go through readValue, so a null item is an error here, while in a list of numbers
    // it leaves the element as it was.
    if (type.getBool) {
      if (!item.is_boolean()) wrong("a bool", item);
      if (address) type.setBool(address, i, item.get<bool>());
      return;
    }
    readValue(*type.element, item, address ? type.at(address, i) : nullptr, resolver, scope);
  });
}

// Walks the JSON's members, not the record's fields, so a field the document does not mention is
// never visited and keeps its value.
void readRecord(const FieldType& type, const Json& v, void* address, const Resolver& resolver,
                const std::string& scope) {
  if (!v.is_object()) wrong("an object with the fields of " + type.name, v);
  for (const auto& [key, item] : v.items()) {
    const FieldInfo* field = type.record->findField(key);
    // The unknown member is skipped without looking at its value, so nothing inside it can raise
    // an error.
    if (!field && resolver.ignoreUnknownFields) continue;
    if (!field) throw ValueError("unknown field " + inQuotes(key) + " of " + type.name);
    try {
      // A null address is passed down as null and never offset by the field, which keeps the whole
      // subtree in checking mode.
      readValue(*field->type, item, address ? field->address(address) : nullptr, resolver, scope);
    } catch (ValueError& e) {
      e.path = "." + key + e.path;
      throw;
    }
  }
}

// Only registered types marked as components are accepted; any other name is an error even if the
// registry knows it.
const TypeInfo* componentTypeNamed(const Json& name) {
  if (!name.is_string()) wrong("a component type name", name);
  const auto& s = name.get_ref<const std::string&>();
  const TypeInfo* type = TypeRegistry::find(s);
  if (!type || !type->isComponent) throw ValueError("unknown component type " + inQuotes(s));
  return type;
}

// A reference is an id, or {"id": ..., "component": "Type"}; null is no reference.
struct RefText {
  std::string id;
  const TypeInfo* component = nullptr;
};

// Takes a bare id string or the object form. Null is not accepted here, so callers that allow "no
// reference" must deal with it first.
RefText readRefText(const Json& v) {
  RefText r;
  if (v.is_string()) {
    r.id = v.get<std::string>();
  } else if (v.is_object()) {
    // Keys are checked before "id" is looked for, so a misspelt "id" is reported under the name
    // that was typed.
    for (const auto& [key, item] : v.items())
      if (key != "id" && key != "component") throw ValueError("unknown key " + inQuotes(key));
    if (!v.contains("id") || !v["id"].is_string()) throw ValueError("a reference needs an \"id\"");
    r.id = v["id"].get<std::string>();
    if (v.contains("component")) r.component = componentTypeNamed(v["component"]);
  } else {
    wrong("an id", v);
  }
  if (r.id.empty()) throw ValueError("empty id");
  return r;
}

void readRef(const FieldType& type, const Json& v, void* address, const Resolver& resolver,
             const std::string& scope) {
  // Null clears the reference without asking the resolver, so it is valid even where NoReferences
  // is in use.
  if (v.is_null()) {
    if (address) type.setRef(address, nullptr);
    return;
  }
  RefText r = readRefText(v);
  if (type.kind == FieldKind::componentRef) {
    // A named component may be the field's type or one derived from it. With none named, the
    // field's own type is searched for, so a plain id is enough.
    if (r.component && !r.component->isA(*type.target()))
      throw ValueError(inQuotes(r.component->name) + " is not a " + type.target()->name);
    if (!r.component) r.component = type.target();
  } else if (r.component && type.name == "GameObject") {
    throw ValueError("an object reference names no component");
  }
  // The lookup also runs in the checking pass, so unknown ids surface before anything is written.
  // Whether the object fits the field can only be tested when there is an address to set.
  const Target target = resolver.find(scope, r.id, r.component);
  if (address && !type.setRef(address, target.object))
    throw ValueError(inQuotes(r.id) + " is not a " + type.name);
}

void readAsset(const FieldType& type, const Json& v, void* address) {
  // An empty path means the same as null: the asset is cleared and nothing is loaded.
  if (v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty())) {
    if (address) type.setAsset(address, nullptr);
    return;
  }
  if (!v.is_string()) wrong("a content path", v);
  const auto& path = v.get_ref<const std::string&>();
  std::string error;
  // Loading happens in the checking pass too, so an asset that cannot be loaded is reported before
  // any field changes.
  auto asset = Assets::load(type.assetKind, path, error);
  if (!asset)
    throw ValueError("cannot load " + type.assetKind + " " + inQuotes(path) + ": " + error);
  if (address && !type.setAsset(address, asset))
    throw ValueError(inQuotes(path) + " is not a " + type.assetKind);
}

// Reads a bound call's constant as the kind its operation declares, so the JSON must match that
// kind: 2.5 for an integer operation is an error.
Value readArgument(ArgKind kind, const Json& v, const Resolver& resolver,
                   const std::string& scope) {
  switch (kind) {
    case ArgKind::none:
      return {};
    case ArgKind::boolean:
      if (!v.is_boolean()) wrong("a bool", v);
      return v.get<bool>();
    case ArgKind::integer:
      return readInt(v);
    case ArgKind::real:
      return readFloat(v);
    case ArgKind::text:
      if (!v.is_string()) wrong("a string", v);
      return v.get<std::string>();
    case ArgKind::object: {
      // Null is a valid object argument and becomes an empty reference.
      if (v.is_null()) return Ref<Object>();
      const RefText r = readRefText(v);
      return Ref<Object>(resolver.find(scope, r.id, r.component).object);
    }
  }
  return {};
}

// One bound call: {"target": id, "component"?: type, "operation": name, "argument"?: value,
// "dynamic"?: true}.
EventBinding readBinding(const Json& v, const Resolver& resolver, const std::string& scope) {
  if (!v.is_object()) wrong("a bound call", v);
  for (const auto& [key, item] : v.items())
    if (key != "target" && key != "component" && key != "operation" && key != "argument" &&
        key != "dynamic")
      throw ValueError("unknown key " + inQuotes(key));
  if (!v.contains("target") || !v["target"].is_string())
    throw ValueError("a bound call needs a \"target\" id");
  if (!v.contains("operation") || !v["operation"].is_string())
    throw ValueError("a bound call needs an \"operation\"");
  const TypeInfo* component =
      v.contains("component") ? componentTypeNamed(v["component"]) : nullptr;
  // The target is resolved before the operation is looked up, because the operation belongs to the
  // type the resolver returns: the named component's or the object's own.
  const Target target = resolver.find(scope, v["target"].get<std::string>(), component);
  EventBinding b;
  b.operation = v["operation"].get<std::string>();
  const OperationInfo* op = target.type->findOperation(b.operation);
  if (!op)
    throw ValueError(inQuotes(target.type->name) + " has no operation " + inQuotes(b.operation));
  if (v.contains("dynamic")) {
    if (!v["dynamic"].is_boolean()) wrong("a bool for \"dynamic\"", v["dynamic"]);
    b.dynamic = v["dynamic"].get<bool>();
  }
  const bool hasArgument = v.contains("argument");
  // A call gets its argument in exactly one way. An operation with no argument refuses both
  // "argument" and "dynamic": true, and one with an argument needs one of them but not both.
  // "dynamic": false is the same as leaving it out.
  if (b.dynamic && hasArgument) throw ValueError("a dynamic call takes no constant argument");
  if (op->arg == ArgKind::none && (hasArgument || b.dynamic))
    throw ValueError(inQuotes(b.operation) + " takes no argument");
  if (op->arg != ArgKind::none && !b.dynamic && !hasArgument)
    throw ValueError(inQuotes(b.operation) + " needs an argument (" + argKindName(op->arg) + ")");
  // The kind comes from the operation, so this must follow the lookup. A null "argument" still
  // counts as given, which is how an object operation is passed no object.
  if (hasArgument) b.argument = readArgument(op->arg, v["argument"], resolver, scope);
  // During a check target.object may be null, and the binding then only lives long enough to be
  // validated.
  b.target.reset(target.object);
  return b;
}

void readEvent(const Json& v, void* address, const Resolver& resolver, const std::string& scope) {
  auto* event = static_cast<SceneEvent*>(address);
  // Clearing comes first, so null empties the event and a list replaces the old bindings instead
  // of adding to them.
  if (event) event->bindings.clear();
  if (v.is_null()) return;
  if (!v.is_array()) wrong("a list of bound calls", v);
  eachItem(v, [&](std::size_t, const Json& item) {
    // The binding is built in full before it is appended, so a bad call never leaves a partial
    // entry in the event.
    EventBinding b = readBinding(item, resolver, scope);
    if (event) event->bindings.push_back(std::move(b));
  });
}

}  // namespace

// Reached for any reference that is not null. The ValueError collects the path of the field
// holding it on its way out.
Target NoReferences::find(const std::string&, const std::string& id, const TypeInfo*) const {
  throw ValueError("names object " + inQuotes(id) + ", but this data holds no references");
}

void readValue(const FieldType& type, const Json& v, void* address, const Resolver& resolver,
               const std::string& scope) {
  // These four kinds have an empty state, so null must reach their readers to be applied. For the
  // others null means "not given" and returns before the type checks, whole lists and records
  // included.
  const bool clears = type.kind == FieldKind::objectRef || type.kind == FieldKind::componentRef ||
                      type.kind == FieldKind::asset || type.kind == FieldKind::event;
  if (v.is_null() && !clears) return;
  switch (type.kind) {
    case FieldKind::boolean:
      if (!v.is_boolean()) wrong("a bool", v);
      return store(address, v.get<bool>());
    case FieldKind::integer:
      return store(address, readInt(v));
    case FieldKind::real:
      return store(address, readFloat(v));
    case FieldKind::real64:
      // Doubles skip readFloat, so its float range limit does not apply to them.
      return store(address, readNumber(v));
    case FieldKind::text:
      if (!v.is_string()) wrong("a string", v);
      return store(address, v.get<std::string>());
    case FieldKind::enumeration:
      return store(address, readEnum(type, v));
    case FieldKind::vector2:
      return store(address, readVector2(v));
    case FieldKind::vector3:
      return store(address, readVector3(v));
    case FieldKind::vector4:
      return store(address, readVector4(v));
    case FieldKind::quaternion:
      return store(address, readQuaternion(v));
    case FieldKind::color:
      return store(address, readColor(v));
    case FieldKind::list:
      return readList(type, v, address, resolver, scope);
    case FieldKind::record:
      return readRecord(type, v, address, resolver, scope);
    case FieldKind::objectRef:
    case FieldKind::componentRef:
      return readRef(type, v, address, resolver, scope);
    case FieldKind::asset:
      return readAsset(type, v, address);
    case FieldKind::event:
      return readEvent(v, address, resolver, scope);
  }
}

}  // namespace engine::data_detail
