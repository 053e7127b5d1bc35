#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class World;

// Shared between an object and the weak handles that point at it; cleared the moment the
// object's destroy is requested so handles read empty from then on.
struct Lifetime {
  bool alive = true;
};

// Base of everything a `Ref<T>` can point at: game objects and components.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool isAlive() const { return lifetime_->alive; }
  std::uint64_t instanceId() const { return instanceId_; }
  const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }

 protected:
  void markDestroyed() { lifetime_->alive = false; }
  friend class World;

 private:
  std::shared_ptr<Lifetime> lifetime_;
  std::uint64_t instanceId_;
};

}  // namespace engine
