/*
 * Finds reflected types by name and walks their tables to reach fields and operations. A table
 * lists just its own class's members, so searches follow the base pointers from the most derived
 * class upwards, while boundFields reverses that order. Members are reached through type-erased
 * functions that expect a pointer to the declaring class, which fromComponent supplies table by
 * table.
 */
#include "engine/core/reflection.h"

#include <map>

#include "engine/core/component.h"

namespace engine {
namespace {
std::map<std::string, TypeInfo*, std::less<>>& registry() {
  // Built at first use, because types register from static initialisers in several source files,
  // whose relative order is not fixed. The transparent std::less<> lets find() take a string_view
  // without building a string.
  static std::map<std::string, TypeInfo*, std::less<>> types;
  return types;
}
}  // namespace

const char* fieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::boolean:
      return "bool";
    case FieldKind::integer:
      return "int";
    case FieldKind::real:
      return "float";
    case FieldKind::real64:
      return "double";
    case FieldKind::text:
      return "string";
    case FieldKind::enumeration:
      return "enum";
    case FieldKind::vector2:
      return "Vector2";
    case FieldKind::vector3:
      return "Vector3";
    case FieldKind::vector4:
      return "Vector4";
    case FieldKind::quaternion:
      return "Quaternion";
    case FieldKind::color:
      return "Color";
    case FieldKind::list:
      return "list";
    case FieldKind::record:
      return "record";
    case FieldKind::objectRef:
      return "object reference";
    case FieldKind::componentRef:
      return "component reference";
    case FieldKind::asset:
      return "asset";
    case FieldKind::event:
      return "event";
  }
  return "?";
}

bool FieldType::enumName(int value, std::string& out) const {
  // When several names share a value, the first listed is returned; with no match, out is left
  // unchanged.
  for (const auto& [n, v] : enumValues)
    if (v == value) {
      out = n;
      return true;
    }
  return false;
}

bool FieldType::enumValue(std::string_view n, int& out) const {
  for (const auto& [name, v] : enumValues)
    if (name == n) {
      out = v;
      return true;
    }
  return false;
}

bool TypeInfo::isA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

std::vector<TypeInfo::BoundField> TypeInfo::boundFields(Component& component) const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
  std::vector<BoundField> out;
  // The chain was gathered derived first, so for C over B over A this backward pass lists the
  // fields of A, then B, then C.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const TypeInfo* t = *it;
    if (t->fields.empty()) continue;
    // A base part may lie at a different address than the whole object, so the pointer is
    // converted for each class before its members are located.
    void* self = t->fromComponent(&component);
    // The addresses point into the live component: writing through them changes it, and they must
    // not outlive it.
    for (const auto& f : t->fields) out.push_back({&f, f.address(self)});
  }
  return out;
}

std::vector<TypeInfo::BoundField> TypeInfo::boundRecordFields(void* record) const {
  std::vector<BoundField> out;
  for (const auto& f : fields) out.push_back({&f, f.address(record)});
  return out;
}

const FieldInfo* TypeInfo::findField(std::string_view fieldName) const {
  // A derived field hides a base field of the same name here, whereas boundFields returns both.
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& f : t->fields)
      if (f.name == fieldName) return &f;
  return nullptr;
}

const OperationInfo* TypeInfo::findOperation(std::string_view opName) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& o : t->operations)
      if (o.name == opName) return &o;
  return nullptr;
}

// The component must be an instance of this type, since fromComponent casts down without a check.
bool TypeInfo::invoke(Component& component, std::string_view opName, const Value& arg) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const auto& o : t->operations)
      if (o.name == opName) {
        o.call(t->fromComponent(&component), arg);
        return true;
      }
  return false;
}

const TypeInfo* TypeRegistry::find(std::string_view name) {
  auto& r = registry();
  auto it = r.find(name);
  return it == r.end() ? nullptr : it->second;
}

// The map stores a bare pointer, so the table must stay alive; a later type with the same name
// replaces the earlier entry.
void TypeRegistry::add(TypeInfo& info) { registry()[info.name] = &info; }

bool TypeRegistry::setExecutionOrder(std::string_view name, int order) {
  auto& r = registry();
  auto it = r.find(name);
  if (it == r.end()) return false;
  // Changes this table alone: derived types copied the order when they registered and keep their
  // copy.
  it->second->executionOrder = order;
  return true;
}

std::vector<const TypeInfo*> TypeRegistry::all() {
  std::vector<const TypeInfo*> out;
  // The map is sorted, so the result is in name order however the types registered.
  for (const auto& [name, info] : registry()) out.push_back(info);
  return out;
}

}  // namespace engine
