#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/reflection.h"

namespace engine {

class Behaviour;
class Collider;
class GameObject;
class Transform;
class World;
struct Collision;
struct ControllerHit;

// Engine steps a behaviour's class may leave as the empty default; the world skips those.
namespace steps {
using Mask = std::uint16_t;
constexpr Mask fixedUpdate = 1 << 0;
constexpr Mask update = 1 << 1;
constexpr Mask lateUpdate = 1 << 2;
constexpr Mask triggerEnter = 1 << 3;
constexpr Mask triggerStay = 1 << 4;
constexpr Mask triggerExit = 1 << 5;
constexpr Mask collisionEnter = 1 << 6;
constexpr Mask collisionStay = 1 << 7;
constexpr Mask collisionExit = 1 << 8;
constexpr Mask controllerHit = 1 << 9;
constexpr Mask all = 0xffff;  // the class is unknown: run them all
}  // namespace steps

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
  // The steps its class overrides (steps:: bits); all of them when made without its class.
  steps::Mask overriddenSteps() const { return steps_; }

 private:
  friend class GameObject;
  friend class World;
  template <class T>
  friend std::unique_ptr<T> detail::makeComponent();
  steps::Mask steps_ = steps::all;
  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  std::uint64_t sequence_ = 0;  // creation order: breaks ties between equal execution orders
  mutable std::vector<std::string> reportedOnce_;
};

namespace detail {

template <class Signature>
using BehaviourMember = Signature Behaviour::*;

// True unless T provably keeps Behaviour's empty `name`: a member that cannot be named from
// here (private, overloaded) counts as overridden.
#define CASA_KEEPS_DEFAULT(name, Signature)                                   \
  template <class T>                                                          \
  constexpr bool overrides_##name() {                                         \
    if constexpr (requires { &T::name; })                                     \
      return !std::is_same_v<decltype(&T::name), BehaviourMember<Signature>>; \
    else                                                                      \
      return true;                                                            \
  }
CASA_KEEPS_DEFAULT(fixedUpdate, void())
CASA_KEEPS_DEFAULT(update, void())
CASA_KEEPS_DEFAULT(lateUpdate, void())
CASA_KEEPS_DEFAULT(onTriggerEnter, void(Collider&))
CASA_KEEPS_DEFAULT(onTriggerStay, void(Collider&))
CASA_KEEPS_DEFAULT(onTriggerExit, void(Collider&))
CASA_KEEPS_DEFAULT(onCollisionEnter, void(const Collision&))
CASA_KEEPS_DEFAULT(onCollisionStay, void(const Collision&))
CASA_KEEPS_DEFAULT(onCollisionExit, void(const Collision&))
CASA_KEEPS_DEFAULT(onControllerColliderHit, void(const ControllerHit&))
#undef CASA_KEEPS_DEFAULT

template <class T>
constexpr steps::Mask stepsOf() {
  const bool overridden[] = {
      overrides_fixedUpdate<T>(),      overrides_update<T>(),
      overrides_lateUpdate<T>(),       overrides_onTriggerEnter<T>(),
      overrides_onTriggerStay<T>(),    overrides_onTriggerExit<T>(),
      overrides_onCollisionEnter<T>(), overrides_onCollisionStay<T>(),
      overrides_onCollisionExit<T>(),  overrides_onControllerColliderHit<T>()};
  steps::Mask s = 0;
  for (int i = 0; i < 10; ++i)
    if (overridden[i]) s |= static_cast<steps::Mask>(1 << i);
  return s;
}

template <class T>
std::unique_ptr<T> makeComponent() {
  auto c = std::make_unique<T>();
  static_cast<Component&>(*c).steps_ = stepsOf<T>();
  return c;
}

}  // namespace detail

}  // namespace engine
