#pragma once

// Internal to the scene module: turns the objects of a scene or template file into plans,
// expanding templates and their overrides.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/scene/detail/plan.h"

namespace engine::scene_detail {

class PlanReader {
 public:
  explicit PlanReader(const LayerTable& layers) : layers_(layers) {}

  // One object description with its children; `scope` prefixes the ids it declares.
  ObjectPlan readObject(const Json& object, const std::string& file, const std::string& scope,
                        const std::string& parentPath);
  // A template file (content path) as one object; `usedBy` says where, for messages.
  ObjectPlan readTemplate(const std::string& path, const std::string& scope,
                          const std::string& parentPath, const std::string& usedBy);

 private:
  ObjectPlan readInstance(const Json& entry, const std::string& file, const std::string& scope,
                          const std::string& parentPath);
  void readProperties(const Json& entry, ObjectPlan& plan, const std::string& scope);
  void readTransform(const Json& transform, ObjectPlan& plan);
  ComponentPlan readComponent(const Json& entry, const ObjectPlan& plan, const std::string& scope,
                              std::size_t index);
  void applyOverrides(const Json& overrides, ObjectPlan& root, const std::string& file,
                      const std::string& scope);

  const LayerTable& layers_;
  std::vector<std::string> templates_;  // being expanded, to catch a template that holds itself
  int depth_ = 0;
  int anonymous_ = 0;
  std::size_t objects_ = 0;    // read so far, templates' included
  std::size_t instances_ = 0;  // template instances expanded so far
};

// A layer by name from `layers`, or by number 0-31.
int readLayer(const LayerTable& layers, const Json& layer, const std::string& where);

// Recomputes the message paths of a subtree after its root was renamed.
void setPaths(ObjectPlan& plan, const std::string& parentPath);

}  // namespace engine::scene_detail
