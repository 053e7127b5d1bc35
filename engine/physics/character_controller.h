#pragma once

#include "engine/physics/collider.h"

namespace engine {

namespace physics_detail {
struct Sim;
}

// Which sides of the capsule touched something during the last move.
enum class CollisionFlags : int { none = 0, sides = 1, above = 2, below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool hasFlag(CollisionFlags set, CollisionFlags flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// An upright capsule moved by code: `move` sweeps it through the world and slides along what it
// meets, climbing steps up to stepOffset and walkable slopes up to slopeLimit. A slope steeper
// than the limit under it counts as ground (flag below, grounded) that it can neither climb
// nor stand still on: what pushes it down slides it off. It ignores
// triggers when moving (but sets them off), obeys the collision matrix and is pushed by
// nothing. Writing the transform teleports it. Height, radius and centre may change at run
// time (crouching): the next move uses them.
class CharacterController : public Collider {
  CASA_TYPE(CharacterController, Collider)

 public:
  float height = 2.0f;
  float radius = 0.5f;
  float slopeLimit = 45.0f;  // degrees
  float stepOffset = 0.3f;
  float skinWidth = 0.08f;  // gap kept between the capsule and what it touches

  CollisionFlags move(const Vector3& motion);
  bool isGrounded() const { return grounded_; }
  // Distance actually moved by the last move over that frame's time.
  Vector3 velocity() const { return velocity_; }
  CollisionFlags collisionFlags() const { return flags_; }

 private:
  friend struct physics_detail::Sim;
  bool grounded_ = false;
  bool standing_ = false;  // on ground within the slope limit, not just touching below
  Vector3 velocity_;
  CollisionFlags flags_ = CollisionFlags::none;
};

}  // namespace engine
