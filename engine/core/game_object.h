/*
 * Holds an object's components and answers typed lookups on the object itself, down its children
 * or up its parents. The hierarchy searches follow the Transform links and run the single-object
 * lookup at each stop, which passes over components whose destroy was requested. Matching goes
 * through detail::componentAs, and the templates at the end forward a component's own lookups to
 * the object it sits on. Both forms of addComponent end in attach(), which raises the version that
 * cached lookups compare.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;
class World;

namespace detail {
// Classes that declare their own type table (CASA_TYPE) are found by walking the instance's
// table chain; anything else (interfaces, unreflected subclasses) falls back to the language.
template <class T>
concept OwnTypeTable = std::is_base_of_v<Component, T> && requires {
  T::staticType();
} && std::is_same_v<decltype(&T::type), const TypeInfo& (T::*)() const>;

template <class T>
T* componentAs(Component* c) {
  // A class that merely inherits type() fails the concept, because &T::type then names the base
  // class in its pointer type. Without that, such a subclass would match every instance of its
  // base.
  if constexpr (OwnTypeTable<T>) {
    const TypeInfo& wanted = T::staticType();
    // Tables are compared by address, so a type must have just one. Asking a C derived from B for
    // B misses at C's table and matches at the next one.
    for (const TypeInfo* t = &c->type(); t; t = t->base)
      if (t == &wanted) return static_cast<T*>(c);
    return nullptr;
  } else {
    // Also finds interfaces that do not derive from Component, since dynamic_cast can cross to a
    // sibling base.
    return dynamic_cast<T*>(c);
  }
}
}  // namespace detail

class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;
  static const TypeInfo& staticType();
  static void reflect(TypeBuilder<GameObject>& t);

  std::string name;
  std::string tag = "Untagged";
  // Authoring mark for baked lighting and batching; nothing in play reads it.
  bool isStatic = false;

  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }
  Scene* scene() const;

  int layer() const { return layer_; }
  void setLayer(int layer);  // this object only, not its children
  bool compareTag(std::string_view t) const { return tag == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool value);

  template <class T>
  T& addComponent() {
    auto component = detail::makeComponent<T>();
    // Taken before ownership moves; the component itself stays put on the heap, so the reference
    // holds even when components_ grows.
    T& ref = *component;
    attach(std::move(component));
    return ref;
  }
  Component& addComponent(const TypeInfo& type);  // type.create must exist

  template <class T>
  T* getComponent() const {
    // Vector order decides which of several matches is returned.
    for (const auto& c : components_)
      if (c->isAlive())
        if (auto* t = detail::componentAs<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (c->isAlive())
        if (auto* t = detail::componentAs<T>(c.get())) out.push_back(t);
    return out;
  }
  // Self first, then children depth-first in sibling order.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    // Ends the search for the whole branch, children included, not just for this object.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto* child : transform_->children())
      if (auto* t = child->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
  }
  // Self first, then each parent up to the root.
  template <class T>
  T* getComponentInParent(bool includeInactive = false) const {
    for (Transform* t = transform_; t; t = t->parent()) {
      const GameObject& go = t->gameObject();
      // Unlike the downward search, an inactive object is skipped and the climb goes on to its
      // parent.
      if (!includeInactive && !go.activeInHierarchy()) continue;
      if (auto* c = go.getComponent<T>()) return c;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInParent(bool includeInactive = false) const {
    std::vector<T*> out;
    for (Transform* t = transform_; t; t = t->parent()) {
      const GameObject& go = t->gameObject();
      if (!includeInactive && !go.activeInHierarchy()) continue;
      for (auto* c : go.getComponents<T>()) out.push_back(c);
    }
    return out;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Changes whenever a component is added or destroyed: a cached lookup is still good while
  // this stays the same.
  std::uint64_t componentsVersion() const { return componentsVersion_; }
  Component* componentAt(std::size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
  }

 private:
  friend class World;
  friend class Transform;
  void attach(std::unique_ptr<Component> component);
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    // All levels append to the one vector, so a parent's components come before its children's and
    // a branch is finished before the next sibling starts.
    for (auto* c : getComponents<T>()) out.push_back(c);
    for (auto* child : transform_->children())
      child->gameObject().collectInChildren(out, includeInactive);
  }

  World* world_;
  // Points at an entry owned by components_. It is set in the constructor, and transform()
  // dereferences it without a check.
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  // The constructor's Transform is not counted: a new object given two components through attach()
  // goes from 0 to 2.
  std::uint64_t componentsVersion_ = 0;
  Scene* scene_ = nullptr;  // set on roots; children report their root's
  int layer_ = 0;
  bool activeSelf_ = true;
  // Starts false although activeSelf_ starts true, so hierarchy searches with default arguments
  // pass over an object until this is set.
  bool activeInHierarchy_ = false;
  bool everActive_ = false;
};

// These bodies need GameObject complete, hence their place after the class. They also need
// gameObject_, which attach() sets only once the component has been constructed.
template <class T>
T* Component::getComponent() const {
  return gameObject_->getComponent<T>();
}
template <class T>
std::vector<T*> Component::getComponents() const {
  return gameObject_->getComponents<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::getComponentsInChildren(bool includeInactive) const {
  return gameObject_->getComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent(bool includeInactive) const {
  return gameObject_->getComponentInParent<T>(includeInactive);
}

}  // namespace engine
