/*
 * Connects a behaviour to its world: changes of the enabled flag are reported there, and routines
 * and named delayed calls go to the world's scheduler. Calls that reach world() need an owning
 * game object, because the lookup goes through it unchecked.
 */
#include "engine/core/behaviour.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

CASA_REFLECT(Behaviour, "Behaviour") {
  t.op("set_enabled", ArgKind::boolean, [](Behaviour& b, const Value& v) {
    // A value that does not hold a bool is ignored.
    if (auto* flag = std::get_if<bool>(&v)) b.setEnabled(*flag);
  });
}

void Behaviour::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // The flag is stored before the world hears of it. Without an owner there is no world to tell,
  // so only the flag changes.
  if (hasOwner()) world().onEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
  // isAlive comes before gameObject() so that the owner is followed only for a live component.
  return enabled_ && isAlive() && gameObject().activeInHierarchy();
}

void Behaviour::onRenderImage(RenderTexture&, RenderTexture&) {}

RoutineHandle Behaviour::startRoutine(Routine routine) {
  if (!isAlive() || !gameObject().activeInHierarchy()) {
    Log::debug("routine not started: " + name() + " is inactive");
    return {};
  }
  return world().scheduler().start(*this, std::move(routine));
}

void Behaviour::stopRoutine(const RoutineHandle& handle) { world().scheduler().stop(handle); }
void Behaviour::stopAllRoutines() { world().scheduler().stopAll(*this); }

void Behaviour::invoke(std::string_view operation, float seconds) {
  // Passes -1 in the place where invokeRepeating passes its repeat rate.
  world().scheduler().invoke(*this, operation, seconds, -1);
}
void Behaviour::invokeRepeating(std::string_view operation, float seconds, float repeatRate) {
  world().scheduler().invoke(*this, operation, seconds, repeatRate);
}
void Behaviour::cancelInvoke(std::string_view operation) {
  world().scheduler().cancelInvoke(*this, operation);
}
void Behaviour::cancelInvoke() { world().scheduler().cancelAllInvokes(*this); }
bool Behaviour::isInvoking(std::string_view operation) const {
  return world().scheduler().isInvoking(*this, operation);
}

const Time& Behaviour::time() const { return world().time(); }
Random& Behaviour::random() const { return world().random(); }

}  // namespace engine
