#pragma once

#include <string>
#include <string_view>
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

  // Log lines that name the component's class and object: "Class on 'object': message".
  void logError(std::string_view message) const;
  void logWarning(std::string_view message) const;
  // The same, once per component and key: bad scene data read every frame reports only once.
  void logErrorOnce(std::string_view key, std::string_view message) const;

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
  mutable std::vector<std::string> reportedOnce_;
};

}  // namespace engine
