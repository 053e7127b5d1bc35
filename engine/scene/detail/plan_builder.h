#pragma once

// Internal to the scene module: makes objects from checked plans.

#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene/detail/plan.h"

namespace engine::scene_detail {

// Use inside an open batch: build every root first, then fill the fields, so references may
// name any object built by this builder.
class PlanBuilder {
 public:
  explicit PlanBuilder(World& world) : world_(world) {}

  GameObject& build(const ObjectPlan& plan, Scene& scene, Transform* parent);
  void fillFields();

 private:
  struct Pending {
    const ObjectPlan* object;
    const ComponentPlan* plan;
    Component* component;
  };

  World& world_;
  std::map<std::string, GameObject*> ids_;
  std::vector<Pending> pending_;
};

}  // namespace engine::scene_detail
