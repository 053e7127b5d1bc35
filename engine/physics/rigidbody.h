#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

namespace physics_detail {
struct Sim;
}

CASA_ENUM(CollisionDetection, discrete, continuous)

enum class ForceMode {
  force,           // newtons, spread over the next physics step
  impulse,         // newton-seconds, now
  velocityChange,  // metres per second, now, whatever the mass
  acceleration     // metres per second squared over the next step, whatever the mass
};

// Bits of Rigidbody::constraints. Frozen axes are world axes.
CASA_ENUM(RigidbodyConstraints, none = 0, freezePositionX = 2, freezePositionY = 4,
          freezePositionZ = 8, freezeRotationX = 16, freezeRotationY = 32, freezeRotationZ = 64,
          freezePosition = 14, freezeRotation = 112, freezeAll = 126)

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool hasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A simulated body. Its colliders are those on its object and on children without a body of
// their own. Kinematic bodies are placed at their transform every physics step; a transform
// write to a dynamic body teleports it, and dynamic bodies write their pose back after each
// step. The public fields may be changed at run time: they apply at the next physics step.
class Rigidbody : public Behaviour {
  CASA_TYPE(Rigidbody, Behaviour)

 public:
  float mass = 1.0f;
  float drag = 0.0f;  // per second: velocity shrinks by 1 / (1 + drag * dt) each step
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  CollisionDetection collisionDetection = CollisionDetection::discrete;
  RigidbodyConstraints constraints = RigidbodyConstraints::none;

  // World velocity of the centre of mass; angular velocity in radians per second.
  Vector3 velocity() const;
  void setVelocity(const Vector3& value);
  Vector3 angularVelocity() const;
  void setAngularVelocity(const Vector3& value);
  Vector3 pointVelocity(const Vector3& worldPoint) const;

  void addForce(const Vector3& force, ForceMode mode = ForceMode::force);
  void addRelativeForce(const Vector3& force, ForceMode mode = ForceMode::force);
  void addTorque(const Vector3& torque, ForceMode mode = ForceMode::force);
  void addForceAtPosition(const Vector3& force, const Vector3& position,
                          ForceMode mode = ForceMode::force);

  // Teleports now (transform and body).
  Vector3 position() const;
  Quaternion rotation() const;
  void setPosition(const Vector3& value);
  void setRotation(const Quaternion& value);
  // Moves at the next physics step; a kinematic body sweeps there and pushes what it meets.
  void movePosition(const Vector3& target);
  void moveRotation(const Quaternion& target);

  Vector3 worldCenterOfMass() const;
  void sleep();
  void wakeUp();
  bool isSleeping() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend struct physics_detail::Sim;
  // Kept while the body is out of the simulation (inactive object, not yet set up).
  Vector3 velocity_;
  Vector3 angularVelocity_;
};

}  // namespace engine
