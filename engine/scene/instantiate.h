#pragma once

#include <string_view>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

// Deep copy of `original`: its children, components and their reflected fields. References
// that point inside the copied hierarchy are remapped to the copies; others are kept. The
// copy's root is named "<name>(Clone)" and belongs to the most recently loaded scene (or to its
// parent's). Every set-up of the copy runs as one batch before the call returns, so a copied
// component sees the whole copy in its set-up step.
// Without a parent the copy takes the original's world pose; under a parent, its local pose.
GameObject& instantiate(const GameObject& original, Transform* parent = nullptr);
// `position` and `rotation` are in world space.
GameObject& instantiate(const GameObject& original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);

// Copies the component's object and returns the matching component of the copy.
Component& instantiate(const Component& original, Transform* parent = nullptr);
Component& instantiate(const Component& original, const Vector3& position,
                       const Quaternion& rotation, Transform* parent = nullptr);
template <class T>
requires(std::is_base_of_v<Component, T> &&
         !std::is_same_v<T, Component>) T& instantiate(const T& original,
                                                       Transform* parent = nullptr) {
  return static_cast<T&>(instantiate(static_cast<const Component&>(original), parent));
}
template <class T>
requires(std::is_base_of_v<Component, T> &&
         !std::is_same_v<T, Component>) T& instantiate(const T& original, const Vector3& position,
                                                       const Quaternion& rotation,
                                                       Transform* parent = nullptr) {
  return static_cast<T&>(
      instantiate(static_cast<const Component&>(original), position, rotation, parent));
}

// An object made from a template file (a content path such as "templates/crate.json"), at the
// template's own pose or at a world pose. On a bad file the error is logged and nothing is made.
GameObject* instantiateTemplate(World& world, std::string_view path, Transform* parent = nullptr);
GameObject* instantiateTemplate(World& world, std::string_view path, const Vector3& position,
                                const Quaternion& rotation, Transform* parent = nullptr);

}  // namespace engine
