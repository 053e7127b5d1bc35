#pragma once

// Internal to the scene module: deep copies of live hierarchies.

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/world.h"

namespace engine::scene_detail {

// Use inside an open batch. Copies objects, components and reflected fields; references into
// the copied hierarchy are remapped to the copies, all others kept.
class Copier {
 public:
  explicit Copier(World& world) : world_(world) {}

  GameObject& copy(const GameObject& original, Transform* parent);
  // The copy of an object or component of the original hierarchy, or nullptr.
  Object* copyOf(const Object* original) const;

 private:
  GameObject& copyTree(const GameObject& original, Transform* parent);
  void copyFields(const Component& from, Component& to) const;

  World& world_;
  std::unordered_map<const Object*, Object*> copies_;
  std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace engine::scene_detail
