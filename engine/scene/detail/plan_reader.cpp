/*
 * Turns scene JSON into ObjectPlans, expanding templates on the way. readObject recurses through
 * children and hands template entries to readInstance, which reads the template's file through
 * readObject again and then lays the instance's own properties and overrides over the result.
 * Counters and stacks shared by these calls bound the nesting, the number of objects and the
 * number of instances. Field values are stored as raw JSON, because the ids they name may belong
 * to objects not read yet.
 */
#include "engine/scene/detail/plan_reader.h"

#include <algorithm>

#include "engine/core/assets.h"
#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "engine/io/atomic_file.h"
#include "engine/scene/detail/data.h"
#include "engine/scene/scene_data.h"

namespace engine::scene_detail {
namespace {

constexpr int maximumDepth = 64;

std::string childPath(const std::string& parentPath, const std::string& name) {
  return parentPath.empty() ? name : parentPath + "/" + name;
}

// The key must be present: at() throws the JSON library's own exception for a missing one, without
// the place. Callers test contains or have a key they know exists.
std::string readText(const Json& j, const char* key, const std::string& where) {
  const Json& v = j.at(key);
  if (!v.is_string()) fail(where + ": \"" + key + "\" must be a string, got " + jsonKind(v));
  return v.get<std::string>();
}

// '/' joins scopes to ids, so an id "a/b" could be taken for id "b" in scope "a".
std::string readId(const Json& j, const std::string& where) {
  std::string id = readText(j, "id", where);
  if (id.empty() || id.find('/') != std::string::npos)
    fail(where + ": bad id " + inQuotes(id) + " (ids are not empty and hold no '/')");
  return id;
}

// Walks down one name at a time: "Leaf/Hinge" finds Leaf under the root, then Hinge under Leaf. An
// empty path gives the root itself, a missing name gives null, and the first of several children
// with the same name is taken.
ObjectPlan* findChild(ObjectPlan& root, const std::string& path) {
  ObjectPlan* at = &root;
  std::size_t begin = 0;
  while (at && begin < path.size()) {
    const auto end = std::min(path.find('/', begin), path.size());
    const std::string name = path.substr(begin, end - begin);
    auto it = std::find_if(at->children.begin(), at->children.end(),
                           [&](const ObjectPlan& c) { return c.name == name; });
    at = it == at->children.end() ? nullptr : &*it;
    // After the last name this lies past the end of the path, which stops the loop.
    begin = end + 1;
  }
  return at;
}

}  // namespace

// Accepts a layer's name or its number. Numbers run from 0 to LayerTable::count - 1, and anything
// else fails with the place in the message.
int readLayer(const LayerTable& layers, const Json& v, const std::string& where) {
  if (v.is_string()) {
    const int index = layers.index(v.get<std::string>());
    if (index < 0) fail(where + ": unknown layer " + inQuotes(v.get<std::string>()));
    return index;
  }
  int index = -1;
  try {
    index = readInt(v);
  } catch (const ValueError& e) {
    fail(where + ": layer: " + e.what());
  }
  if (index < 0 || index >= LayerTable::count) fail(where + ": layer out of range");
  return index;
}

// Paths hold the names of all ancestors, so renaming an object means rebuilding the path of
// everything below it.
void setPaths(ObjectPlan& plan, const std::string& parentPath) {
  plan.path = childPath(parentPath, plan.name);
  for (auto& child : plan.children) setPaths(child, plan.path);
}

ObjectPlan PlanReader::readObject(const Json& j, const std::string& file, const std::string& scope,
                                  const std::string& parentPath) {
  const std::string where =
      file + ": " + (parentPath.empty() ? "a root object" : "a child of " + inQuotes(parentPath));
  if (!j.is_object()) fail(where + ": expected an object, got " + std::string(jsonKind(j)));
  // Template contents count too, because readTemplate comes back through readObject while the
  // outer levels are still open.
  if (depth_ >= maximumDepth) fail(where + ": objects nested too deeply");
  // The count only goes up, unlike the depth, so it covers siblings and expanded templates alike.
  if (++objects_ > SceneData::maxObjects)
    fail(where + ": more than " + std::to_string(SceneData::maxObjects) +
         " objects in one scene, templates' included");
  ++depth_;
  // Lowers the depth on every way out, including the early return for templates and the exceptions
  // thrown by fail.
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{depth_};
  if (j.contains("template")) return readInstance(j, file, scope, parentPath);

  ObjectPlan plan;
  plan.file = file;
  // The name is read before anything else because the path, and with it every later message,
  // depends on it.
  if (j.contains("name")) plan.name = readText(j, "name", where);
  plan.path = childPath(parentPath, plan.name);
  requireKnownKeys(
      j, {"id", "name", "tag", "layer", "active", "static", "transform", "components", "children"},
      describe(plan));
  readProperties(j, plan, scope);
  if (j.contains("components")) {
    const Json& list = j["components"];
    if (!list.is_array()) fail(describe(plan) + ": \"components\" must be a list");
    for (std::size_t i = 0; i < list.size(); ++i)
      plan.components.push_back(readComponent(list[i], plan, scope, i));
  }
  if (j.contains("children")) {
    const Json& list = j["children"];
    if (!list.is_array()) fail(describe(plan) + ": \"children\" must be a list");
    // Children get this object's path but keep its scope: nesting objects opens no new id scope,
    // only a template instance does.
    for (const auto& child : list)
      plan.children.push_back(readObject(child, file, scope, plan.path));
  }
  return plan;
}

// Id, tag, layer, active flag and transform: shared by plain objects and template instances,
// where they override the template root's.
void PlanReader::readProperties(const Json& j, ObjectPlan& plan, const std::string& scope) {
  const std::string where = describe(plan);
  // Added to the ids, not put in place of them. For an instance "house" whose template root has
  // the id "main", the list becomes "house/main", then "house", and both find the same object.
  if (j.contains("id")) plan.ids.push_back(joinId(scope, readId(j, where)));
  // An absent key leaves the plan's value alone: the default for a plain object, the template's
  // value for an instance.
  if (j.contains("tag")) plan.tag = readText(j, "tag", where);
  if (j.contains("layer")) plan.layer = readLayer(layers_, j["layer"], where);
  if (j.contains("active")) {
    if (!j["active"].is_boolean()) fail(where + ": \"active\" must be a bool");
    plan.active = j["active"].get<bool>();
  }
  if (j.contains("static")) {
    if (!j["static"].is_boolean()) fail(where + ": \"static\" must be a bool");
    plan.isStatic = j["static"].get<bool>();
  }
  if (j.contains("transform")) readTransform(j["transform"], plan);
}

ObjectPlan PlanReader::readInstance(const Json& j, const std::string& file,
                                    const std::string& scope, const std::string& parentPath) {
  const std::string where = file + ": template instance under " +
                            (parentPath.empty() ? "the scene" : inQuotes(parentPath));
  // "components" and "children" are not accepted here; an instance changes its template's
  // components only through "overrides".
  requireKnownKeys(
      j, {"id", "template", "name", "tag", "layer", "active", "static", "transform", "overrides"},
      where);
  const std::string path = readText(j, "template", where);
  // Templates that each hold two of the next one grow exponentially with few small files.
  if (++instances_ > SceneData::maxTemplateInstances)
    fail(where + ": more than " + std::to_string(SceneData::maxTemplateInstances) +
         " template instances in one scene");
  // An instance without an id still needs a scope of its own, or the ids inside two such instances
  // would collide. The first gets "~1", the next "~2".
  const std::string instanceId =
      j.contains("id") ? readId(j, where) : "~" + std::to_string(++anonymous_);
  // The template's ids fall under the instance's scope: "door" inside instance "house" of the
  // scene becomes "house/door".
  ObjectPlan plan = readTemplate(path, joinId(scope, instanceId), parentPath, where);
  if (j.contains("name")) {
    plan.name = readText(j, "name", where);
    // The template was read with its own root name in every path, so the paths are redone to show
    // the instance's name.
    setPaths(plan, parentPath);
  }
  // The instance's own id lives in the instancing file's scope.
  Json own = j;
  own.erase("name");
  // Uses the outer scope, not the one made for the template's contents, so that neighbours in the
  // instancing file can find the instance by its plain id.
  readProperties(own, plan, scope);
  // Comes last, over a finished plan. Instances nested in the template have already applied their
  // own overrides, so the outermost file wins.
  if (j.contains("overrides")) applyOverrides(j["overrides"], plan, file, scope);
  return plan;
}

ObjectPlan PlanReader::readTemplate(const std::string& path, const std::string& scope,
                                    const std::string& parentPath, const std::string& usedBy) {
  const std::string where = usedBy + ": template " + inQuotes(path);
  // The list holds only the templates being read at this moment. Using one template twice side by
  // side is fine, but A holding B holding A is refused before it can recurse without end.
  if (std::find(templates_.begin(), templates_.end(), path) != templates_.end())
    fail(where + " contains itself");
  std::filesystem::path file;
  std::string text, error;
  if (!Assets::resolve(path, file)) fail(where + ": bad content path");
  if (!readWholeFile(file, text, error, SceneData::maxFileBytes)) fail(where + ": " + error);
  Json doc;
  if (!parseJson(text, doc, error)) fail(path + ": " + error);
  templates_.push_back(path);
  // Takes the path off again however readObject ends, so a sibling may use the same template.
  struct Pop {
    std::vector<std::string>& stack;
    ~Pop() { stack.pop_back(); }
  } pop{templates_};
  // The template's path is passed as the file, so messages about its contents name the template
  // and not the scene.
  return readObject(doc, path, scope, parentPath);
}

void PlanReader::readTransform(const Json& t, ObjectPlan& plan) {
  const std::string where = describe(plan) + ", transform";
  if (!t.is_object()) fail(where + ": expected an object, got " + std::string(jsonKind(t)));
  requireKnownKeys(t, {"position", "rotation", "scale"}, where);
  // Set inside each contains call below, so that the handler knows which key was being read when
  // an error is thrown.
  const char* key = "";
  try {
    // Each part is optional on its own: an instance that gives only "position" keeps the
    // template's rotation and scale.
    if (t.contains(key = "position")) plan.position = readVector3(t["position"]);
    if (t.contains(key = "rotation")) plan.rotation = readQuaternion(t["rotation"]);
    if (t.contains(key = "scale")) plan.scale = readVector3(t["scale"]);
  } catch (const ValueError& e) {
    fail(where + " " + key + ": " + e.what());
  }
}

ComponentPlan PlanReader::readComponent(const Json& j, const ObjectPlan& plan,
                                        const std::string& scope, std::size_t index) {
  // Counted from 1 for readers, so index 0 is shown as "#1". Once the type is known, the message
  // switches to its name.
  std::string where = describe(plan) + ", component #" + std::to_string(index + 1);
  if (!j.is_object()) fail(where + ": expected an object, got " + std::string(jsonKind(j)));
  requireKnownKeys(j, {"type", "enabled", "fields"}, where);
  if (!j.contains("type")) fail(where + ": no \"type\"");
  const std::string name = readText(j, "type", where);
  ComponentPlan c;
  c.type = TypeRegistry::find(name);
  if (!c.type || !c.type->isComponent) fail(where + ": unknown component type " + inQuotes(name));
  where = describe(plan) + ", component " + inQuotes(name);
  // Every object already has its Transform, so a listed one would be a second source for the same
  // values.
  if (c.type == &Transform::staticType())
    fail(where + ": an object's Transform is set by its \"transform\"");
  // Stops types without a create function here, before PlanBuilder would have to add one.
  if (c.type->isAbstract || !c.type->create) fail(where + ": cannot be made from scene data");
  if (j.contains("enabled")) {
    if (!j["enabled"].is_boolean()) fail(where + ": \"enabled\" must be a bool");
    c.enabled = j["enabled"].get<bool>();
    // Even "enabled": true is refused on a type that is not a Behaviour, since only those carry
    // the flag.
    if (!c.type->isA(Behaviour::staticType())) fail(where + ": has no enabled flag");
  }
  if (j.contains("fields")) {
    const Json& fields = j["fields"];
    if (!fields.is_object()) fail(where + ": \"fields\" must be an object");
    for (const auto& [key, value] : fields.items()) {
      const FieldInfo* field = c.type->findField(key);
      if (!field) fail(where + ": unknown field " + inQuotes(key));
      // Only the field's name is checked here; the value is kept with its scope and file, for
      // checkPlans to test and PlanBuilder to read later.
      c.fields.push_back({field, value, scope, plan.file});
    }
  }
  return c;
}

// {"Door": {...fields}, "Leaf/Hinge": {...}}: the last name is the component type, the ones
// before it a path of child names below the template's root.
void PlanReader::applyOverrides(const Json& overrides, ObjectPlan& root, const std::string& file,
                                const std::string& scope) {
  const std::string where = file + ": object " + inQuotes(root.path) + ", overrides";
  if (!overrides.is_object()) fail(where + ": expected an object");
  for (const auto& [key, fields] : overrides.items()) {
    const auto slash = key.rfind('/');
    // "Leaf/Hinge" splits into child path "Leaf" and type "Hinge". A key without a slash, such as
    // "Door", leaves the path empty and so means the template's root.
    const std::string childName = slash == std::string::npos ? "" : key.substr(0, slash);
    const std::string typeName = slash == std::string::npos ? key : key.substr(slash + 1);
    ObjectPlan* target = findChild(root, childName);
    if (!target) fail(where + ": no child " + inQuotes(childName));
    // The type name must match exactly, base types do not count, and the first of several equal
    // components is the one changed.
    auto component = std::find_if(target->components.begin(), target->components.end(),
                                  [&](const ComponentPlan& c) { return c.type->name == typeName; });
    if (component == target->components.end())
      fail(where + ": " + inQuotes(target->path) + " has no component " + inQuotes(typeName));
    if (!fields.is_object()) fail(where + " " + inQuotes(key) + ": expected an object of fields");
    for (const auto& [name, value] : fields.items()) {
      const FieldInfo* field = component->type->findField(name);
      if (!field) fail(where + " " + inQuotes(key) + ": unknown field " + inQuotes(name));
      // Carries the overriding file and its scope, so ids in the value are looked up where it was
      // written and errors name that file.
      FieldPlan replacement{field, value, scope, file};
      // An override replaces the whole value and merges nothing: [9] over [1, 2, 3] leaves [9].
      // Fields it does not mention keep the template's values.
      auto same = std::find_if(component->fields.begin(), component->fields.end(),
                               [&](const FieldPlan& f) { return f.field == field; });
      if (same == component->fields.end()) {
        component->fields.push_back(std::move(replacement));
      } else {
        *same = std::move(replacement);
      }
    }
  }
}

}  // namespace engine::scene_detail
