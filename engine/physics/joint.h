#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
struct Sim;
}

// Links the body on this object to a connected body, or to a fixed point in the world when
// there is none. Connecting and clearing work at run time: a cleared joint is inert until it
// is connected again. With automatic configuration the connected anchor is derived from the
// current poses whenever a connection is made, so the joint starts relaxed.
class Joint : public Behaviour {
  CASA_TYPE(Joint, Behaviour)

 public:
  Ref<Rigidbody> connectedBody;
  Vector3 anchor;                   // local to this object
  Vector3 axis = Vector3::right();  // local to this object
  bool autoConfigureConnectedAnchor = true;
  Vector3 connectedAnchor;  // local to the connected body, or world without one
  bool enableCollision = false;

  void connect(Rigidbody* body);
  void clear();
  bool isInert() const { return cleared_; }
  // The body this joint drives: the one on its own object.
  Rigidbody* body() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend struct physics_detail::Sim;
  bool cleared_ = false;
};

}  // namespace engine
