/*
 * Checks plans without creating anything. All ids are collected first, then each field value is
 * read with no destination, and references are answered from the plans. The first problem ends the
 * check with an error that names its place.
 */
#include "engine/scene/detail/plan_checker.h"

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/detail/data.h"

namespace engine::scene_detail {
namespace {

// Answers from the plans: which ids exist and which component types their objects will carry.
class PlanResolver : public Resolver {
 public:
  // Stores pointers into roots, so the vector must not change while the resolver is in use.
  explicit PlanResolver(const std::vector<ObjectPlan>& roots) {
    for (const auto& root : roots) add(root);
  }

  Target find(const std::string& scope, const std::string& id,
              const TypeInfo* componentType) const override {
    const ObjectPlan* const* found = lookupId(ids_, scope, id);
    if (!found) throw ValueError("no object with id " + inQuotes(id));
    // No object exists yet, so the target's pointer is null and only its type can be tested
    // against the field.
    if (!componentType) return {nullptr, &GameObject::staticType()};
    // Plans never list a Transform among their components, because the reader rejects it there,
    // yet every object has one.
    if (Transform::staticType().isA(*componentType)) return {nullptr, &Transform::staticType()};
    for (const auto& c : (*found)->components)
      if (c.type->isA(*componentType)) return {nullptr, c.type};
    throw ValueError("object " + inQuotes(id) + " has no " + componentType->name);
  }

 private:
  // Ids carry their scope, so two instances of one template can reuse the same inner id without
  // clashing.
  void add(const ObjectPlan& plan) {
    for (const auto& id : plan.ids)
      if (!ids_.emplace(id, &plan).second) fail(describe(plan) + ": duplicate id " + inQuotes(id));
    for (const auto& child : plan.children) add(child);
  }

  std::map<std::string, const ObjectPlan*> ids_;
};

void checkObject(const ObjectPlan& plan, const Resolver& resolver) {
  for (const auto& c : plan.components)
    for (const auto& f : c.fields) {
      try {
        // Null stands in for the field's address, as there is no component to write to.
        readValue(*f.field->type, f.value, nullptr, resolver, f.scope);
      } catch (const ValueError& e) {
        // The error's path points inside the value, such as an element of a list.
        fail(describe(plan, *c.type, f, e.path) + ": " + e.what());
      }
    }
  for (const auto& child : plan.children) checkObject(child, resolver);
}

}  // namespace

void checkPlans(const std::vector<ObjectPlan>& roots) {
  // Built from all roots before any field is checked, so a reference may name an object in a later
  // root. Duplicate ids already fail here.
  const PlanResolver resolver(roots);
  for (const auto& root : roots) checkObject(root, resolver);
}

}  // namespace engine::scene_detail
