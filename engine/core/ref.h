#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

// Weak handle to a game object or component: empty when unset, when the target was destroyed
// or from the moment its destroy was requested. A switched-off target still counts.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}              // NOLINT: implicit like a pointer
  Ref(T* target) { reset(target); }   // NOLINT: implicit like a pointer
  Ref(T& target) { reset(&target); }  // NOLINT
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : life_(other.lifetimeHandle()), ptr_(other.rawUnchecked()) {}  // NOLINT

  void reset(T* target = nullptr) {
    if (target) {
      life_ = static_cast<const Object*>(target)->lifetime();
      ptr_ = target;
    } else {
      life_.reset();
      ptr_ = nullptr;
    }
  }

  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool empty() const { return get() == nullptr; }

  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

  // For conversions and the reflection layer; bypasses the liveness check on the pointer.
  const std::shared_ptr<Lifetime>& lifetimeHandle() const { return life_; }
  T* rawUnchecked() const { return ptr_; }

 private:
  std::shared_ptr<Lifetime> life_;
  T* ptr_ = nullptr;
};

}  // namespace engine
