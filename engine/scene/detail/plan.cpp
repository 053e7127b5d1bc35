/*
 * Builds the places named in error messages and handles scoped ids, whose parts are joined by '/'.
 * joinId and enclosingScope are the steps lookupId uses to search outwards.
 */
#include "engine/scene/detail/plan.h"

namespace engine::scene_detail {

std::string describe(const ObjectPlan& object) {
  return object.file + ": object " + inQuotes(object.path);
}

std::string describe(const ObjectPlan& object, const TypeInfo& type, const FieldPlan& field,
                     const std::string& subPath) {
  // Names the field's file, which differs from the object's when an instance overrides a
  // template's field.
  return field.file + ": object " + inQuotes(object.path) + ", component " + inQuotes(type.name) +
         ", field " + inQuotes(field.field->name + subPath);
}

std::string joinId(const std::string& scope, const std::string& id) {
  return scope.empty() ? id : scope + "/" + id;
}

std::string enclosingScope(const std::string& scope) {
  const auto slash = scope.rfind('/');
  return slash == std::string::npos ? std::string() : scope.substr(0, slash);
}

}  // namespace engine::scene_detail
