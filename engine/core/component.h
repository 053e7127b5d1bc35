#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflection.h"

namespace engine {

class GameObject;
class Transform;
class World;

// Something attached to a game object. Set-up (`awake`) runs once, when the object is first
// active in the hierarchy; `onDestroy` when it goes away after having been set up.
class Component : public Object {
 public:
  using BaseType = void;
  static const TypeInfo& staticType();
  virtual const TypeInfo& type() const { return staticType(); }
  static void reflect(TypeBuilder<Component>& t);

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;
  bool compareTag(std::string_view tag) const;

  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent(bool includeInactive = false) const;

  virtual void awake() {}
  virtual void onDestroy() {}
  bool hasAwoken() const { return awoken_; }
  bool hasOwner() const { return gameObject_ != nullptr; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  std::uint64_t sequence_ = 0;  // creation order: breaks ties between equal execution orders
};

}  // namespace engine
