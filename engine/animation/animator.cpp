/*
 * Plays a controller's states on layers, where each layer has a current state and, while blending,
 * a next one with its own time. A frame enters through advance, which moves every layer's time,
 * fires the events passed over and checks transitions, then poses the child transforms with
 * applyClips. Event handlers can call back into play, swap the controller or disable the animator
 * in the middle of this, so layers carry a generation number and the code checks it, with
 * stillRunning, after handlers return. Public calls go through ensureBound first, which rebuilds
 * the runtime data when the controller has changed.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_service.h"
#include "engine/animation/detail/object_calls.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// A frame far longer than a looping state's length fires each event at most this many times.
constexpr int maxCyclesPerFrame = 16;

// State times keep growing across loops; only sampling folds them back. With length 2, time 5
// samples a looping clip at 1, while a state that does not loop passes 5 on unchanged.
double clipTime(const AnimatorState& s, double time) {
  return s.loop ? std::fmod(time, static_cast<double>(s.length)) : time;
}

// Finds the curve of the other state that drives the same property of the same path, or null when
// there is no other state or no such curve.
const ClipCurve* matching(const AnimatorState* s, const ClipCurve& c) {
  if (!s) return nullptr;
  for (const auto& other : s->clip.curves)
    if (other.property == c.property && other.path == c.path) return &other;
  return nullptr;
}

}  // namespace

CASA_REFLECT(Animator, "Animator") {
  t.field("controller", &Animator::controller);
  t.field("speed", &Animator::speed);
  t.field("useUnscaledTime", &Animator::useUnscaledTime);
  // The text operations ignore an argument that does not hold a string.
  t.op("Play", ArgKind::text, [](Animator& a, const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) a.play(*s);
  });
  t.op("SetTrigger", ArgKind::text, [](Animator& a, const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) a.setTrigger(*s);
  });
  t.op("ResetTrigger", ArgKind::text, [](Animator& a, const Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) a.resetTrigger(*s);
  });
  t.op("Rebind", &Animator::rebind);
}

bool AnimatorStateInfo::isName(std::string_view name) const {
  const int h = animatorNameHash(name);
  return h == shortNameHash || h == fullPathHash;
}

void Animator::onEnable() { AnimationService::of(world()).add(*this); }

void Animator::onDisable() {
  // Looks the service up without creating it, since of() would add a new one just to remove from
  // it.
  if (auto* s = world().findService<AnimationService>()) s->remove(*this);
}

// --- binding ---------------------------------------------------------------------------------

bool Animator::ensureBound() const {
  // A controller assigned directly to the field is noticed here, at the next use, and discards the
  // states, parameters and cached targets of the old one.
  if (controller.get() != bound_) resetRuntime();
  return bound_ != nullptr;
}

void Animator::resetRuntime() const {
  keepAlive_ = controller;
  bound_ = controller.get();
  layers_.clear();
  parameters_.clear();
  targets_.clear();
  if (!bound_) return;
  // Values are stored in the controller's parameter order, so one index serves both lists. The
  // same holds for layers.
  for (const auto& p : bound_->parameters)
    parameters_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  for (const auto& l : bound_->layers) {
    LayerRuntime r;
    r.current.state = l.defaultState;
    // The counter keeps rising across resets, so a layer rebuilt during an event handler never
    // matches the number that the running advance remembered.
    r.generation = ++generations_;
    layers_.push_back(r);
  }
}

void Animator::rebind() {
  resetRuntime();
  // Poses the default states at once instead of waiting for the next frame; without an owner there
  // is no transform to pose.
  if (bound_ && hasOwner()) applyClips();
}

void Animator::warnOnce(const std::string& key, const std::string& message) const {
  // The key decides what counts as a repeat, and resetRuntime does not clear the set, so a rebind
  // does not bring old warnings back.
  if (warned_.insert(key).second) Log::warning("Animator on '" + name() + "': " + message);
}

bool Animator::stillRunning() const {
  // Asked after handlers have run. It compares the controller directly, because ensureBound would
  // rebind and hide the very change this has to detect.
  return isAlive() && isActiveAndEnabled() && bound_ && bound_ == controller.get();
}

// --- playing states --------------------------------------------------------------------------

bool Animator::findState(int stateHash, int& layer, int& state) const {
  if (layer >= static_cast<int>(bound_->layers.size())) return false;
  if (layer >= 0) {
    state = bound_->layers[static_cast<std::size_t>(layer)].findState(stateHash);
    return state >= 0;
  }
  // A negative layer means any: the first layer that has the state wins, and its index is written
  // back for the caller. The controller must already be bound.
  for (std::size_t i = 0; i < bound_->layers.size(); ++i)
    if ((state = bound_->layers[i].findState(stateHash)) >= 0) {
      layer = static_cast<int>(i);
      return true;
    }
  return false;
}

void Animator::playHash(int stateHash, std::string_view nameForLog, int layer, float normalizedTime,
                        float blendSeconds, bool normalizedBlend) {
  if (!ensureBound()) {
    warnOnce("controller", "no controller to play states from");
    return;
  }
  int state = -1;
  if (!findState(stateHash, layer, state)) {
    const std::string what = nameForLog.empty() ? "hash " + std::to_string(stateHash)
                                                : "'" + std::string(nameForLog) + "'";
    const std::string where = layer < 0 ? "any layer" : "layer " + std::to_string(layer);
    warnOnce("state:" + what, "no state " + what + " in " + where);
    return;
  }
  // A normalized blend is a fraction of the state playing now, not of the target: 0.25 while a
  // state of length 2 plays gives a blend of 0.5 seconds.
  if (normalizedBlend) {
    const LayerRuntime& l = layers_[static_cast<std::size_t>(layer)];
    blendSeconds *= bound_->layers[static_cast<std::size_t>(layer)]
                        .states[static_cast<std::size_t>(l.current.state)]
                        .length;
  }
  enterState(layer, state, normalizedTime, blendSeconds);
}

void Animator::play(std::string_view stateName, int layer, float normalizedTime) {
  playHash(stringToHash(stateName), stateName, layer, normalizedTime, 0, false);
}

void Animator::play(int stateHash, int layer, float normalizedTime) {
  playHash(stateHash, {}, layer, normalizedTime, 0, false);
}

void Animator::crossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTime) {
  playHash(stringToHash(stateName), stateName, layer, normalizedTime, normalizedDuration, true);
}

void Animator::crossFadeInFixedTime(std::string_view stateName, float seconds, int layer,
                                    float fixedTime) {
  // playHash expects a fraction of the target's length, so 1.5 seconds into a state of length 3
  // becomes 0.5. The keepTime marker must pass through undivided, and an unknown state is left for
  // playHash to report.
  if (fixedTime != keepTime && ensureBound()) {
    int l = layer;
    int s = -1;
    if (findState(stringToHash(stateName), l, s))
      fixedTime /=
          bound_->layers[static_cast<std::size_t>(l)].states[static_cast<std::size_t>(s)].length;
  }
  playHash(stringToHash(stateName), stateName, layer, fixedTime, seconds, false);
}

void Animator::blendTo(std::string_view stateName, float seconds, int layer, float normalizedTime) {
  playHash(stringToHash(stateName), stateName, layer, normalizedTime, seconds, false);
}

void Animator::enterState(int layerIndex, int state, float normalizedTime, float blendSeconds) {
  LayerRuntime& l = layers_[static_cast<std::size_t>(layerIndex)];
  const AnimatorState& s =
      bound_->layers[static_cast<std::size_t>(layerIndex)].states[static_cast<std::size_t>(state)];
  // A time that is not finite means that the caller gave no start time, so a state already playing
  // may carry on; otherwise the state starts at 0.
  const bool keep = !std::isfinite(normalizedTime);
  const bool fade = blendSeconds > 0;
  const double time = keep ? 0.0 : std::max(0.0, static_cast<double>(normalizedTime) * s.length);
  if (keep && !l.blending && l.current.state == state) return;  // already playing: no restart
  if (keep && fade && l.blending && l.next.state == state) return;
  // Raised only after the early returns above, so a request that changes nothing does not
  // interrupt the frame being advanced.
  l.generation = ++generations_;
  // A cut to either side of a running blend ends the blend and keeps that state's time. If the
  // target is the current side, it is already in place and only the blend is dropped.
  if (keep && !fade && l.blending && (l.next.state == state || l.current.state == state)) {
    if (l.next.state == state) l.current = l.next;  // carries on from where the blend had it
  } else if (fade) {
    // A fade begun during another blend replaces its next state and counts from zero again, still
    // starting from the current state.
    l.next = {state, time};
    l.blending = true;
    l.blendElapsed = 0;
    l.blendDuration = blendSeconds;
    return;
  } else {
    l.current = {state, time};
  }
  l.blending = false;
  l.next = {};
}

// --- parameters ------------------------------------------------------------------------------

Animator::ParameterValue* Animator::parameter(std::string_view nameForLog, int hash,
                                              AnimatorParameterType type) const {
  if (!ensureBound()) return nullptr;
  const std::string what =
      nameForLog.empty() ? "hash " + std::to_string(hash) : "'" + std::string(nameForLog) + "'";
  const int index = bound_->findParameter(hash);
  if (index < 0) {
    warnOnce("param:" + what, "parameter " + what + " does not exist");
    return nullptr;
  }
  if (bound_->parameters[static_cast<std::size_t>(index)].type != type) {
    warnOnce("type:" + what, "parameter " + what + " is of another type");
    return nullptr;
  }
  // The pointer leads into parameters_, so it is good only until the next reset; callers use it at
  // once.
  return &parameters_[static_cast<std::size_t>(index)];
}

bool Animator::hasParameter(std::string_view name) const {
  // Unlike the getters and setters, this logs nothing when the name is missing.
  return ensureBound() && bound_->findParameter(stringToHash(name)) >= 0;
}

// Generates a setter and a getter by name and by hash. With a missing parameter or one of another
// type, the setter does nothing and the getter returns the type's zero value.
#define CASA_ANIMATOR_PARAMETER(Set, Get, Type, Member, Kind)                                \
  void Animator::Set(std::string_view n, Type v) {                                           \
    if (auto* p = parameter(n, stringToHash(n), AnimatorParameterType::Kind)) p->Member = v; \
  }                                                                                          \
  void Animator::Set(int hash, Type v) {                                                     \
    if (auto* p = parameter({}, hash, AnimatorParameterType::Kind)) p->Member = v;           \
  }                                                                                          \
  Type Animator::Get(std::string_view n) const {                                             \
    auto* p = parameter(n, stringToHash(n), AnimatorParameterType::Kind);                    \
    return p ? p->Member : Type{};                                                           \
  }                                                                                          \
  Type Animator::Get(int hash) const {                                                       \
    auto* p = parameter({}, hash, AnimatorParameterType::Kind);                              \
    return p ? p->Member : Type{};                                                           \
  }

CASA_ANIMATOR_PARAMETER(setBool, getBool, bool, flag, boolean)
CASA_ANIMATOR_PARAMETER(setInteger, getInteger, int, integer, integer)
CASA_ANIMATOR_PARAMETER(setFloat, getFloat, float, real, real)
#undef CASA_ANIMATOR_PARAMETER

void Animator::setTrigger(std::string_view n) {
  // A trigger shares the flag field with booleans and stays set until a transition that tests it
  // is taken or it is reset.
  if (auto* p = parameter(n, stringToHash(n), AnimatorParameterType::trigger)) p->flag = true;
}
void Animator::setTrigger(int hash) {
  if (auto* p = parameter({}, hash, AnimatorParameterType::trigger)) p->flag = true;
}
void Animator::resetTrigger(std::string_view n) {
  if (auto* p = parameter(n, stringToHash(n), AnimatorParameterType::trigger)) p->flag = false;
}
void Animator::resetTrigger(int hash) {
  if (auto* p = parameter({}, hash, AnimatorParameterType::trigger)) p->flag = false;
}

// --- state info ------------------------------------------------------------------------------

AnimatorStateInfo Animator::info(int layer, const Playback& p) const {
  AnimatorStateInfo out;
  // A negative state marks an empty slot, such as next outside a blend, and yields the default
  // info.
  if (p.state < 0) return out;
  const AnimatorState& s =
      bound_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(p.state)];
  out.fullPathHash = s.fullPathHash;
  out.shortNameHash = s.nameHash;
  // Not wrapped for loops: time 5 in a state of length 2 reports 2.5, two full passes and a half.
  out.normalizedTime = static_cast<float>(p.time / s.length);
  out.length = s.length;
  out.speed = s.speed;
  out.loop = s.loop;
  return out;
}

AnimatorStateInfo Animator::currentStateInfo(int layer) const {
  if (!ensureBound() || layer < 0 || layer >= layerCount()) return {};
  return info(layer, layers_[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::nextStateInfo(int layer) const {
  // This check also covers the binding and the layer's range, so the index below is valid.
  if (!isInTransition(layer)) return {};
  return info(layer, layers_[static_cast<std::size_t>(layer)].next);
}

bool Animator::isInTransition(int layer) const {
  return ensureBound() && layer >= 0 && layer < layerCount() &&
         layers_[static_cast<std::size_t>(layer)].blending;
}

bool Animator::hasState(int layer, int stateHash) const {
  return ensureBound() && layer >= 0 && layer < layerCount() &&
         bound_->layers[static_cast<std::size_t>(layer)].findState(stateHash) >= 0;
}

int Animator::layerCount() const {
  return ensureBound() ? static_cast<int>(bound_->layers.size()) : 0;
}

int Animator::layerIndex(std::string_view layerName) const {
  return ensureBound() ? bound_->findLayer(layerName) : -1;
}

// --- advancing -------------------------------------------------------------------------------

void Animator::advance(float seconds) {
  if (!ensureBound() || !std::isfinite(seconds)) return;
  const double dt = static_cast<double>(seconds) * speed;
  // False means that a handler stopped the animator or swapped its controller, so the remaining
  // layers and the pose are skipped.
  for (std::size_t i = 0; i < layers_.size(); ++i)
    if (!advanceLayer(i, dt)) return;
  applyClips();
}

// Returns whether the animator can go on to its other layers. A handler that only changed this
// layer's state ends the work here, and the new state keeps its start time until the next frame.
bool Animator::advanceLayer(std::size_t layer, double dt) {
  const std::uint64_t generation = layers_[layer].generation;
  auto replaced = [&] {
    return layer >= layers_.size() || layers_[layer].generation != generation;
  };
  // Read before the time moves, because exit times are tested against the interval between the
  // two.
  const double previous = layers_[layer].current.time;
  if (!advanceState(layer, false, dt)) return stillRunning();
  if (replaced()) return stillRunning();
  if (layers_[layer].blending) {
    const double nextPrevious = layers_[layer].next.time;
    if (!advanceState(layer, true, dt)) return stillRunning();
    if (replaced()) return stillRunning();
    LayerRuntime& l = layers_[layer];
    // Blend time follows the animator's speed but not the states' own: at speed 2 a blend of 1
    // second takes half a second. The absolute value lets it finish when playing backwards.
    l.blendElapsed += std::fabs(dt);
    // Transitions are not looked at until the blend is over, so a trigger set meanwhile stays set.
    if (l.blendElapsed < l.blendDuration) return true;
    l.current = l.next;
    l.next = {};
    l.blending = false;
    // The promoted state is tested with its own earlier time, so an exit time crossed in the
    // blend's last frame still counts.
    checkTransitions(layer, nextPrevious);
    return true;
  }
  checkTransitions(layer, previous);
  return true;
}

bool Animator::advanceState(std::size_t layer, bool next, double dt) {
  LayerRuntime& l = layers_[layer];
  Playback& p = next ? l.next : l.current;
  const AnimatorState& s = bound_->layers[layer].states[static_cast<std::size_t>(p.state)];
  const double from = p.time;
  // Playing backwards stops at 0, while forward time has no upper limit; loop counting and exit
  // times need the unwrapped value.
  p.time = std::max(0.0, from + dt * s.speed);
  // Handlers see the new time; a state they play replaces this one (see `generation`).
  return fireEvents(layer, s, from, p.time);
}

bool Animator::fireEvents(std::size_t layer, const AnimatorState& s, double from, double to) {
  // Standing still or moving backwards fires nothing.
  if (!(to > from) || s.events.empty()) return true;
  const std::uint64_t generation = layers_[layer].generation;
  auto stop = [&] {
    return !stillRunning() || layer >= layers_.size() || layers_[layer].generation != generation;
  };
  // Half-open [from, to): frames tile the timeline, so each event fires once per pass.
  const double length = s.loop ? s.length : 0.0;
  // With length 2 and an event at 0.5, a frame from 1.9 to 2.6 visits passes 0 and 1: the event
  // falls at 0.5, which is skipped, and at 2.5, which fires.
  double cycle = s.loop ? std::floor(from / length) : 0.0;
  const double lastCycle = s.loop ? std::floor(to / length) : 0.0;
  // After a very long frame the oldest passes are dropped and the latest ones kept.
  cycle = std::max(cycle, lastCycle - maxCyclesPerFrame);
  for (; cycle <= lastCycle; cycle += 1.0) {
    for (const auto& e : s.events) {
      const double at = cycle * length + e.time;
      if (at < from || at >= to) continue;
      sendEvent(e);
      // Leaves before touching the event list again, since a handler may have replaced the
      // controller that owns it.
      if (stop()) return false;
    }
  }
  return true;
}

// By value: a handler may swap the controller that holds the event.
void Animator::sendEvent(AnimationEvent event) {
  if (!animation_detail::callOperation(gameObject(), event.operation, event.argument))
    warnOnce("event:" + event.operation,
             "animation event '" + event.operation + "' has no receiver on this object");
}

// --- transitions -----------------------------------------------------------------------------

bool Animator::conditionHolds(const AnimatorCondition& c) const {
  const ParameterValue& v = parameters_[static_cast<std::size_t>(c.parameter)];
  const bool isInt = bound_->parameters[static_cast<std::size_t>(c.parameter)].type ==
                     AnimatorParameterType::integer;
  // Greater and less read the field that matches the parameter's type, while equals and notEqual
  // compare the integer field with the rounded threshold, so 2.6 is compared as 3.
  const double value = isInt ? v.integer : v.real;
  switch (c.mode) {
    case ConditionMode::ifTrue:
      return v.flag;
    case ConditionMode::ifFalse:
      return !v.flag;
    case ConditionMode::greater:
      return value > c.threshold;
    case ConditionMode::less:
      return value < c.threshold;
    case ConditionMode::equals:
      return v.integer == static_cast<int>(std::lround(c.threshold));
    case ConditionMode::notEqual:
      return v.integer != static_cast<int>(std::lround(c.threshold));
  }
  return false;
}

bool Animator::transitionReady(const AnimatorTransition& t, const AnimatorState& from,
                               double previous, double now, bool anyState, int currentIndex) const {
  // Without this, an any-state transition whose conditions stay true would keep restarting its own
  // target.
  if (anyState && !t.canTransitionToSelf && t.to == currentIndex) return false;
  if (t.hasExitTime) {
    const double n0 = previous / from.length;
    const double n1 = now / from.length;
    if (from.loop && t.exitTime < 1) {
      // The latest point k + exitTime at or before now must lie after the previous frame.
      const double k = std::floor(n1 - t.exitTime);
      // With exit time 0.75, a frame from 1.6 to 1.8 gives k = 1 and passes, as 1.75 lies after
      // 1.6; the next, from 1.8 to 2.0, fails. A negative k means that the first exit point is
      // still ahead.
      if (k < 0 || !(k + t.exitTime > n0)) return false;
    } else if (n1 < t.exitTime) {
      return false;
    }
  }
  // All conditions must hold, and an empty list holds, which leaves the exit time alone to decide.
  for (const auto& c : t.conditions)
    if (!conditionHolds(c)) return false;
  return true;
}

void Animator::checkTransitions(std::size_t layer, double previous) {
  const AnimatorLayer& def = bound_->layers[layer];
  const Playback& p = layers_[layer].current;
  const AnimatorState& state = def.states[static_cast<std::size_t>(p.state)];
  // Any-state transitions come before the state's own, and within a list the first ready one wins;
  // at most one is taken per call.
  for (const auto& t : def.anyStateTransitions)
    if (transitionReady(t, state, previous, p.time, true, p.state)) return takeTransition(layer, t);
  for (const auto& t : state.transitions)
    if (transitionReady(t, state, previous, p.time, false, p.state))
      return takeTransition(layer, t);
}

void Animator::takeTransition(std::size_t layer, const AnimatorTransition& t) {
  // Clears the triggers this transition tests. Parameters are shared between layers, so a trigger
  // used up here is no longer set for the layers advanced after this one.
  for (const auto& c : t.conditions)
    if (bound_->parameters[static_cast<std::size_t>(c.parameter)].type ==
        AnimatorParameterType::trigger)
      parameters_[static_cast<std::size_t>(c.parameter)].flag = false;
  LayerRuntime& l = layers_[layer];
  const AnimatorState& to = bound_->layers[layer].states[static_cast<std::size_t>(t.to)];
  // The offset is a fraction of the target's length: 0.25 of a state of length 2 starts it at 0.5.
  const Playback target{t.to, static_cast<double>(t.offset) * to.length};
  if (t.duration > 0) {
    l.next = target;
    l.blending = true;
    l.blendElapsed = 0;
    l.blendDuration = t.duration;
  } else {
    l.current = target;
  }
}

// --- transform clips -------------------------------------------------------------------------

void Animator::applyClips() {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const LayerRuntime l = layers_[i];
    const AnimatorLayer& def = bound_->layers[i];
    const AnimatorState& current = def.states[static_cast<std::size_t>(l.current.state)];
    if (l.blending) {
      // The division is sound because blending is only switched on with a duration above zero.
      const float w = static_cast<float>(std::clamp(l.blendElapsed / l.blendDuration, 0.0, 1.0));
      applyLayer(current, l.current.time, &def.states[static_cast<std::size_t>(l.next.state)],
                 l.next.time, w);
    } else {
      applyLayer(current, l.current.time, nullptr, 0, 0);
    }
  }
}

// Curves both states animate are lerped by the blend weight; a curve only one of them has
// follows that state.
void Animator::applyLayer(const AnimatorState& a, double ta, const AnimatorState* b, double tb,
                          float w) {
  const float sa = static_cast<float>(clipTime(a, ta));
  const float sb = b ? static_cast<float>(clipTime(*b, tb)) : 0.0f;
  for (const auto& ca : a.clip.curves) {
    Transform* target = clipTarget(ca.path);
    if (!target) continue;
    Vector3 value = ca.sample(sa);
    if (const ClipCurve* cb = matching(b, ca)) {
      const Vector3 other = cb->sample(sb);
      // An active flag cannot be mixed, so it switches to the next state's value at half weight.
      // Other values are interpolated: 2 and 6 at weight 0.25 give 3.
      value = ca.property == ClipProperty::active ? (w >= 0.5f ? other : value)
                                                  : Vector3::lerpUnclamped(value, other, w);
    }
    applyClipValue(*target, ca.property, value);
  }
  if (!b) return;
  // Shared curves were written in the first loop, so only those that the next state alone has
  // remain, applied at full strength.
  for (const auto& cb : b->clip.curves)
    if (!matching(&a, cb))
      if (Transform* target = clipTarget(cb.path))
        applyClipValue(*target, cb.property, cb.sample(sb));
}

Transform* Animator::clipTarget(const std::string& path) {
  // A cached target that has since gone null is searched for again.
  if (auto it = targets_.find(path); it != targets_.end())
    if (Transform* t = it->second.get()) return t;
  Transform* found = path.empty() ? &transform() : transform().find(path);
  if (!found) {
    // A failed search is not cached, so a child added later under this path is found, while the
    // warning appears only once.
    warnOnce("path:" + path, "clip path '" + path + "' names no child");
    return nullptr;
  }
  targets_[path] = Ref<Transform>(found);
  return found;
}

}  // namespace engine
