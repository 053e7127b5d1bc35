/*
 * Builds an AnimatorController from JSON and answers lookups by name or hash on the finished
 * object. Reading runs top down, from readController through layers to states, transitions and
 * conditions, and each step gets a `where` path that grows with the nesting, so an error can name
 * the element at fault. Order matters: conditions are resolved against parameters already read,
 * and transitions against the layer's finished states. Names become indexes here, so a controller
 * that has been read holds no unresolved state or parameter names. A call to `fail` does not
 * return, which ends the reading at the first problem.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "engine/animation/detail/json_reader.h"

namespace engine {
namespace {

using animation_detail::array;
using animation_detail::element;
using animation_detail::fail;
using animation_detail::Json;
using animation_detail::member;
using animation_detail::number;

constexpr const char* fileKind = "animator controller";
// Upper limit in seconds for key times, state lengths and blend durations. Floats near 1e6 are
// still about 0.06 apart, so times below the limit keep a usable resolution.
constexpr float maxSeconds = 1e6f;

AnimatorParameterType parameterType(const std::string& name, std::string_view where) {
  if (name == "float") return AnimatorParameterType::real;
  if (name == "int") return AnimatorParameterType::integer;
  if (name == "bool") return AnimatorParameterType::boolean;
  if (name == "trigger") return AnimatorParameterType::trigger;
  fail(where, "unknown parameter type '" + name + "' (float, int, bool or trigger)");
}

// Fills just the default that matches the type; the other two keep their initial values. A missing
// default means 0 or false.
AnimatorParameter readParameter(const Json& j, std::string_view where) {
  animation_detail::onlyKeys(j, {"name", "type", "default"}, where);
  AnimatorParameter p;
  p.name = animation_detail::requiredText(j, "name", where);
  p.nameHash = animatorNameHash(p.name);
  p.type = parameterType(animation_detail::requiredText(j, "type", where), member(where, "type"));
  switch (p.type) {
    case AnimatorParameterType::real:
      p.defaultFloat = static_cast<float>(number(j, "default", 0, where));
      break;
    case AnimatorParameterType::integer:
      p.defaultInt = animation_detail::integer(j, "default", 0, where);
      break;
    case AnimatorParameterType::boolean:
      p.defaultBool = animation_detail::boolean(j, "default", false, where);
      break;
    case AnimatorParameterType::trigger:
      // The key's mere presence is refused, so even `"default": false` is an error on a trigger.
      if (j.contains("default")) fail(where, "a trigger has no default");
      break;
  }
  return p;
}

ClipProperty clipProperty(const std::string& name, std::string_view where) {
  if (name == "localPosition") return ClipProperty::localPosition;
  if (name == "localRotation") return ClipProperty::localRotation;
  if (name == "localScale") return ClipProperty::localScale;
  if (name == "active") return ClipProperty::active;
  fail(where,
       "unknown property '" + name + "' (localPosition, localRotation, localScale or active)");
}

// The curve's property decides which JSON type `value` must have: true or false for `active`, a
// vector for the rest. A boolean is stored in x as 1 or 0, so both kinds share one key type.
ClipKey readKey(const Json& j, ClipProperty property, std::string_view where) {
  animation_detail::onlyKeys(j, {"time", "value"}, where);
  ClipKey k;
  k.time = static_cast<float>(number(j, "time", 0, where));
  if (k.time < 0 || k.time > maxSeconds) fail(member(where, "time"), "out of range");
  // Time falls back to 0, but a value has no sensible fallback. The test must also come before the
  // subscript below, which needs the key to exist on a const object.
  if (!j.contains("value")) fail(where, "missing 'value'");
  const Json& v = j["value"];
  if (property == ClipProperty::active) {
    if (!v.is_boolean()) fail(member(where, "value"), "expected true or false");
    k.value.x = v.get<bool>() ? 1.0f : 0.0f;
  } else {
    k.value = animation_detail::vector3(v, member(where, "value"));
  }
  return k;
}

ClipCurve readCurve(const Json& j, std::string_view where) {
  animation_detail::onlyKeys(j, {"path", "property", "keys"}, where);
  ClipCurve c;
  c.path = animation_detail::text(j, "path", "", where);
  c.property =
      clipProperty(animation_detail::requiredText(j, "property", where), member(where, "property"));
  const Json* keys = array(j, "keys", where);
  if (!keys || keys->empty()) fail(where, "a curve needs at least one key");
  for (std::size_t i = 0; i < keys->size(); ++i) {
    const std::string at = element(where, "keys", i);
    c.keys.push_back(readKey((*keys)[i], c.property, at));
    // Keys are checked rather than sorted, and equal times pass: 0, 0.5, 0.5 is accepted, while 0,
    // 0.5, 0.4 fails at the third key.
    if (i > 0 && c.keys[i].time < c.keys[i - 1].time) fail(at, "keys must be in time order");
  }
  return c;
}

// Needs the state's final length, so readState reads that first. Both ends are allowed: with
// length 2 an event at 2 is accepted and one at 2.1 is refused.
AnimationEvent readEvent(const Json& j, float length, std::string_view where) {
  animation_detail::onlyKeys(j, {"time", "operation", "argument"}, where);
  AnimationEvent e;
  e.time = static_cast<float>(number(j, "time", 0, where));
  if (e.time < 0 || e.time > length)
    fail(member(where, "time"), "must lie within the state (0 to its length)");
  e.operation = animation_detail::requiredText(j, "operation", where);
  e.argument = animation_detail::argument(j, "argument", where);
  return e;
}

AnimatorState readState(const Json& j, const std::string& layerName, std::string_view where) {
  animation_detail::onlyKeys(j, {"name", "length", "loop", "speed", "events", "clip"}, where);
  AnimatorState s;
  s.name = animation_detail::requiredText(j, "name", where);
  s.nameHash = animatorNameHash(s.name);
  // The layer name is part of this hash: state "Idle" in "Base Layer" is hashed as "Base
  // Layer.Idle". The layer's name must therefore be known before its states are read.
  s.fullPathHash = animatorNameHash(layerName + "." + s.name);
  s.length = static_cast<float>(number(j, "length", 1, where));
  // Written as a negated comparison so that NaN would be refused along with zero and negative
  // lengths.
  if (!(s.length > 0) || s.length > maxSeconds) fail(member(where, "length"), "must be above 0");
  s.loop = animation_detail::boolean(j, "loop", false, where);
  s.speed = static_cast<float>(number(j, "speed", 1, where));
  if (const Json* events = array(j, "events", where)) {
    for (std::size_t i = 0; i < events->size(); ++i)
      s.events.push_back(readEvent((*events)[i], s.length, element(where, "events", i)));
    // Events may be listed in any order in the data, unlike curve keys. The stable sort keeps
    // those with equal times in their listed order.
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
  }
  if (const Json* clip = array(j, "clip", where))
    for (std::size_t i = 0; i < clip->size(); ++i)
      s.clip.curves.push_back(readCurve((*clip)[i], element(where, "clip", i)));
  return s;
}

ConditionMode conditionMode(const std::string& name, std::string_view where) {
  if (name == "if") return ConditionMode::ifTrue;
  if (name == "ifNot") return ConditionMode::ifFalse;
  if (name == "greater") return ConditionMode::greater;
  if (name == "less") return ConditionMode::less;
  if (name == "equals") return ConditionMode::equals;
  if (name == "notEqual") return ConditionMode::notEqual;
  fail(where, "unknown mode '" + name + "' (if, ifNot, greater, less, equals or notEqual)");
}

// Flags take `if`, and booleans also `ifNot`; floats take just the two ordering modes, so equality
// is refused for them; integers take the four comparing modes.
bool modeFits(AnimatorParameterType type, ConditionMode mode) {
  switch (type) {
    case AnimatorParameterType::trigger:
      return mode == ConditionMode::ifTrue;
    case AnimatorParameterType::boolean:
      return mode == ConditionMode::ifTrue || mode == ConditionMode::ifFalse;
    case AnimatorParameterType::real:
      return mode == ConditionMode::greater || mode == ConditionMode::less;
    case AnimatorParameterType::integer:
      return mode != ConditionMode::ifTrue && mode != ConditionMode::ifFalse;
  }
  return false;
}

// Stores the parameter's index, not its name, so the controller's parameter list must be complete
// and must not be reordered afterwards.
AnimatorCondition readCondition(const Json& j, const AnimatorController& c,
                                std::string_view where) {
  animation_detail::onlyKeys(j, {"parameter", "mode", "value"}, where);
  const std::string name = animation_detail::requiredText(j, "parameter", where);
  AnimatorCondition cond;
  cond.parameter = c.findParameter(animatorNameHash(name));
  if (cond.parameter < 0) fail(where, "unknown parameter '" + name + "'");
  const AnimatorParameterType type = c.parameters[static_cast<std::size_t>(cond.parameter)].type;
  const bool flag =
      type == AnimatorParameterType::trigger || type == AnimatorParameterType::boolean;
  // The fallback mode is `if`, which no number parameter accepts. Asking for the mode here gives a
  // clear message instead of a complaint about a mode the data never mentioned.
  if (!flag && !j.contains("mode")) fail(where, "missing 'mode' for a number parameter");
  cond.mode = conditionMode(animation_detail::text(j, "mode", "if", where), member(where, "mode"));
  if (!modeFits(type, cond.mode)) fail(where, "mode does not fit parameter '" + name + "'");
  if (!flag && !j.contains("value")) fail(where, "missing 'value'");
  cond.threshold = static_cast<float>(number(j, "value", 0, where));
  return cond;
}

// Compares the short name exactly, so "Layer.State" finds nothing and a transition cannot leave
// its layer. Callers can use the result as an index without checking it, because an unknown name
// ends in `fail`.
int stateIndex(const AnimatorLayer& layer, const std::string& name, std::string_view where) {
  for (std::size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].name == name) return static_cast<int>(i);
  fail(where, "unknown state '" + name + "'");
}

void readTransition(const Json& j, const AnimatorController& c, AnimatorLayer& layer,
                    std::string_view where) {
  animation_detail::onlyKeys(
      j, {"from", "to", "conditions", "exitTime", "duration", "offset", "canTransitionToSelf"},
      where);
  const std::string from = animation_detail::requiredText(j, "from", where);
  AnimatorTransition t;
  t.to = stateIndex(layer, animation_detail::requiredText(j, "to", where), member(where, "to"));
  if (const Json* conditions = array(j, "conditions", where))
    for (std::size_t i = 0; i < conditions->size(); ++i)
      t.conditions.push_back(readCondition((*conditions)[i], c, element(where, "conditions", i)));
  // Records whether the key is present, since exitTime holds 1 either way. An explicit
  // `"exitTime": 1` waits for the end of the state, while leaving it out makes the transition
  // depend on its conditions alone.
  t.hasExitTime = j.contains("exitTime");
  t.exitTime = static_cast<float>(number(j, "exitTime", 1, where));
  t.duration = static_cast<float>(number(j, "duration", 0, where));
  t.offset = static_cast<float>(number(j, "offset", 0, where));
  t.canTransitionToSelf = animation_detail::boolean(j, "canTransitionToSelf", true, where);
  // There is no upper bound: the value is in lengths of the source state, so 2.5 lies two and a
  // half lengths in.
  if (t.exitTime < 0) fail(member(where, "exitTime"), "must not be negative");
  if (t.duration < 0 || t.duration > maxSeconds) fail(member(where, "duration"), "out of range");
  if (t.offset < 0 || t.offset > 1) fail(member(where, "offset"), "must lie in 0..1");
  if (t.conditions.empty() && !t.hasExitTime)
    fail(where, "needs conditions or an exit time, or it would fire every frame");
  // The wildcard is handled before any name lookup. Both lists are appended to in data order,
  // which is the order in which transitions are checked.
  if (from == "*") {
    layer.anyStateTransitions.push_back(std::move(t));
  } else {
    const int index = stateIndex(layer, from, member(where, "from"));
    layer.states[static_cast<std::size_t>(index)].transitions.push_back(std::move(t));
  }
}

AnimatorLayer readLayer(const Json& j, const AnimatorController& c, std::string_view where) {
  animation_detail::onlyKeys(j, {"name", "defaultState", "states", "transitions"}, where);
  AnimatorLayer layer;
  layer.name = animation_detail::text(j, "name", "Base Layer", where);
  const Json* states = array(j, "states", where);
  if (!states || states->empty()) fail(where, "a layer needs at least one state");
  std::set<std::string> names;
  for (std::size_t i = 0; i < states->size(); ++i) {
    const Json& s = (*states)[i];
    // The state's name is passed along to label its errors. The is_object test comes first because
    // value() raises an error on other JSON types.
    const std::string at =
        element(where, "states", i, s.is_object() ? s.value("name", std::string()) : std::string());
    layer.states.push_back(readState(s, layer.name, at));
    // Lookups return the first match, so a second state with the same name could never be reached
    // by it.
    if (!names.insert(layer.states.back().name).second) fail(at, "duplicate state name");
  }
  // Without the key the index stays 0, the first state listed. The lookup has to follow the loop
  // above, as it searches the states just read.
  if (j.contains("defaultState"))
    layer.defaultState = stateIndex(layer, animation_detail::requiredText(j, "defaultState", where),
                                    member(where, "defaultState"));
  if (const Json* transitions = array(j, "transitions", where))
    for (std::size_t i = 0; i < transitions->size(); ++i)
      readTransition((*transitions)[i], c, layer, element(where, "transitions", i));
  return layer;
}

// Fills `c` in place. Parameters come first because readLayer passes `c` down to readCondition,
// which searches them; the order of the two keys in the JSON makes no difference.
void readController(const Json& root, AnimatorController& c, std::string_view where) {
  animation_detail::onlyKeys(root, {"parameters", "layers"}, where);
  std::set<std::string> names;
  if (const Json* parameters = array(root, "parameters", where))
    for (std::size_t i = 0; i < parameters->size(); ++i) {
      const std::string at = element(where, "parameters", i);
      c.parameters.push_back(readParameter((*parameters)[i], at));
      if (!names.insert(c.parameters.back().name).second) fail(at, "duplicate parameter name");
    }
  const Json* layers = array(root, "layers", where);
  if (!layers || layers->empty()) fail(where, "a controller needs at least one layer");
  std::set<std::string> layerNames;
  for (std::size_t i = 0; i < layers->size(); ++i) {
    const std::string at = element(where, "layers", i);
    c.layers.push_back(readLayer((*layers)[i], c, at));
    if (!layerNames.insert(c.layers.back().name).second) fail(at, "duplicate layer name");
  }
}

// Exists for the side effect of its initialiser, which registers the loader during static
// initialisation; nothing here reads the value.
[[maybe_unused]] const bool registered = animation_detail::registerFileLoader<AnimatorController>();

}  // namespace

// Case matters, and the result is often negative: "a" gives 3826002220 unsigned, which is returned
// as -468965076. The multiplication relies on unsigned arithmetic wrapping at 32 bits.
int animatorNameHash(std::string_view name) {
  std::uint32_t h = 2166136261u;
  for (const char ch : name) {
    // Plain char may be signed, and a byte above 127 would then be sign-extended and disturb the
    // upper bits. The cast gives the same hash on every platform.
    h ^= static_cast<unsigned char>(ch);
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// Tests both hashes of a state before moving to the next, so a caller need not say which form it
// has. The first match wins.
int AnimatorLayer::findState(int hash) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
  return -1;
}

int AnimatorController::findParameter(int nameHash) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
  return -1;
}

// Compares the text itself, unlike the two lookups above, which go by hash.
int AnimatorController::findLayer(std::string_view layerName) const {
  for (std::size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == layerName) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::parse(std::string_view json,
                                                              std::string_view where,
                                                              std::string& error) {
  return animation_detail::parseAsset<AnimatorController>(fileKind, json, where, error,
                                                          readController);
}

std::shared_ptr<AnimatorController> AnimatorController::loadFile(const std::filesystem::path& file,
                                                                 std::string& error) {
  return animation_detail::loadAsset<AnimatorController>(fileKind, file, error);
}

}  // namespace engine
