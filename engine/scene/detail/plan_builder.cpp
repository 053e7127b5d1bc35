/*
 * Makes live objects from plans in two phases. build creates a whole tree and queues its
 * components; fillFields then reads the planned values into them, resolving ids to the objects
 * made. Call build for every root before fillFields, or references to roots not yet built fail to
 * resolve.
 */
#include "engine/scene/detail/plan_builder.h"

#include <unordered_map>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/scene/detail/data.h"

namespace engine::scene_detail {
namespace {

// Resolves ids to live objects. It refers to the builder's map rather than copying it, so it must
// not outlive the builder.
class BuiltResolver : public Resolver {
 public:
  explicit BuiltResolver(const std::map<std::string, GameObject*>& ids) : ids_(ids) {}

  Target find(const std::string& scope, const std::string& id,
              const TypeInfo* componentType) const override {
    GameObject* const* found = lookupId(ids_, scope, id);
    if (!found) throw ValueError("no object with id " + inQuotes(id));
    if (!componentType) return {*found, &GameObject::staticType()};
    // The first live component that is of the requested type or derives from it wins.
    for (const auto& c : (*found)->components())
      if (c->isAlive() && c->type().isA(*componentType)) return {c.get(), &c->type()};
    throw ValueError("object " + inQuotes(id) + " has no " + componentType->name);
  }

 private:
  const std::map<std::string, GameObject*>& ids_;
};

}  // namespace

GameObject& PlanBuilder::build(const ObjectPlan& plan, Scene& scene, Transform* parent) {
  GameObject& go = world_.createObject(plan.name, scene);
  go.tag = plan.tag;
  go.setLayer(plan.layer);
  go.isStatic = plan.isStatic;
  Transform& t = go.transform();
  if (parent) t.setParent(parent, false);
  t.setLocalPosition(plan.position);
  t.setLocalRotation(plan.rotation);
  t.setLocalScale(plan.scale);
  // One object may answer to several ids, as the root of a template instance does.
  for (const auto& id : plan.ids) ids_[id] = &go;
  for (const auto& c : plan.components) {
    Component& component = go.addComponent(*c.type);
    if (auto* b = dynamic_cast<Behaviour*>(&component); b && !c.enabled) b->setEnabled(false);
    // Keeps pointers into the plan, so the plans must stay alive and unmoved until fillFields has
    // run.
    pending_.push_back({&plan, &c, &component});
  }
  for (const auto& child : plan.children) build(child, scene, &t);
  if (!plan.active) go.setActive(false);
  return go;
}

void PlanBuilder::fillFields() {
  const BuiltResolver resolver(ids_);
  for (const auto& p : pending_) {
    std::unordered_map<const FieldInfo*, void*> addresses;
    // Plans know fields by FieldInfo, while values need addresses in this very component; the map
    // joins the two.
    for (const auto& bound : p.plan->type->boundFields(*p.component))
      addresses[bound.field] = bound.address;
    for (const auto& f : p.plan->fields) {
      try {
        // A failure is logged and the loop goes on, so one bad value does not keep the other
        // fields from being filled.
        readValue(*f.field->type, f.value, addresses.at(f.field), resolver, f.scope);
      } catch (const std::exception& e) {
        // Checked before building; reaching this is a reader bug, not bad data.
        Log::error(describe(*p.object, *p.plan->type, f) + ": " + e.what());
      }
    }
  }
  // The queued components are done, but ids_ is kept, so objects built later can still refer to
  // these.
  pending_.clear();
}

}  // namespace engine::scene_detail
