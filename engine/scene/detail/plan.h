#pragma once

// Internal to the scene module: what a scene or template file describes, read and checked
// before any object is made, so that a bad file changes nothing.

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/detail/data.h"

namespace engine::scene_detail {

struct FieldPlan {
  const FieldInfo* field = nullptr;
  Json value;
  std::string scope;  // ids it names are looked up here first, then in the enclosing scopes
  std::string file;   // the file that wrote the value
};

struct ComponentPlan {
  const TypeInfo* type = nullptr;
  bool enabled = true;
  std::vector<FieldPlan> fields;
};

struct ObjectPlan {
  std::vector<std::string> ids;  // a template's root answers to its instance's id and its own
  std::string name = "GameObject";
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  bool isStatic = false;
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::one();
  std::vector<ComponentPlan> components;
  std::vector<ObjectPlan> children;
  std::string file;  // the file that described the object
  std::string path;  // names from its root, for messages
};

// "scenes/house.json: object 'House/Door'"
std::string describe(const ObjectPlan& object);
// "...: object 'House/Door', component 'Door', field 'keys[2]'"
std::string describe(const ObjectPlan& object, const TypeInfo& type, const FieldPlan& field,
                     const std::string& subPath = {});
std::string joinId(const std::string& scope, const std::string& id);
// "a/b" -> "a"; "a" -> "".
std::string enclosingScope(const std::string& scope);

// An id named in `scope` is looked up there first, then in each enclosing scope, so a
// template's own ids win over the scene's.
template <class Map>
const typename Map::mapped_type* lookupId(const Map& ids, std::string scope,
                                          const std::string& id) {
  for (;;) {
    if (auto it = ids.find(joinId(scope, id)); it != ids.end()) return &it->second;
    if (scope.empty()) return nullptr;
    scope = enclosingScope(scope);
  }
}

}  // namespace engine::scene_detail
