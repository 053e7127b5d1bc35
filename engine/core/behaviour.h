#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {

class Collider;
struct Collision;
struct ControllerHit;
class RenderTexture;
struct Time;
class Random;

// A component with an enabled flag and the engine's steps. Physics, render and pointer steps
// are declared here with forward-declared argument types so that their modules stay apart.
class Behaviour : public Component {
  CASA_TYPE(Behaviour, Component)

 public:
  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  bool isActiveAndEnabled() const;

  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onGUI() {}

  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onCollisionStay(const Collision& /*collision*/) {}
  virtual void onCollisionExit(const Collision& /*collision*/) {}
  virtual void onControllerColliderHit(const ControllerHit& /*hit*/) {}

  virtual void onRenderImage(RenderTexture& source, RenderTexture& target);
  virtual bool hasRenderImage() const { return false; }
  virtual void onBecameVisible() {}
  virtual void onBecameInvisible() {}
  virtual void onApplicationQuit() {}

  // Routines: the first part runs inside the call. On an inactive object nothing runs and a
  // finished handle comes back.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();

  // Delayed calls of registered operations by name, in game time.
  void invoke(std::string_view operation, float seconds);
  void invokeRepeating(std::string_view operation, float seconds, float repeatRate);
  void cancelInvoke(std::string_view operation);
  void cancelInvoke();
  bool isInvoking(std::string_view operation) const;

  const Time& time() const;
  Random& random() const;

 private:
  friend class World;
  bool enabled_ = true;
  bool started_ = false;
  bool live_ = false;    // onEnable was the last of onEnable/onDisable to run
  bool listed_ = false;  // in the world's live list, which drops the no longer live lazily
};

}  // namespace engine
