#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class Transform;

struct AnimatorStateInfo {
  int fullPathHash = 0;
  int shortNameHash = 0;
  // Grows past 1 as a state keeps playing; the whole part counts completed loops.
  float normalizedTime = 0;
  float length = 0;  // seconds at speed 1
  float speed = 1;
  bool loop = false;
  bool isName(std::string_view name) const;
};

// Runs an AnimatorController on its object: advanced in the frame's animation slot in scaled
// time (or unscaled time) times `speed`, firing state events as calls of registered
// operations on every component of this object, and writing transform clips to it and its
// children. Keeps its state while disabled.
class Animator : public Behaviour {
  CASA_TYPE(Animator, Behaviour)

 public:
  static constexpr float keepTime = -std::numeric_limits<float>::infinity();

  std::shared_ptr<AnimatorController> controller;
  float speed = 1;
  bool useUnscaledTime = false;

  static int stringToHash(std::string_view name) { return animatorNameHash(name); }

  // `layer` -1 searches every layer for the state (short name or "Layer.State"). Without a
  // normalised time the current state keeps playing where it is; with one it restarts there.
  void play(std::string_view stateName, int layer = -1, float normalizedTime = keepTime);
  void play(int stateHash, int layer = -1, float normalizedTime = keepTime);
  // Blends from the current state over a fraction of its length, or over seconds.
  void crossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                 float normalizedTime = keepTime);
  void crossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1,
                            float fixedTime = keepTime);
  // Blends over seconds into the state started at a normalised time (0 plays at once).
  void blendTo(std::string_view stateName, float seconds, int layer, float normalizedTime);

  void setTrigger(std::string_view name);
  void setTrigger(int hash);
  void resetTrigger(std::string_view name);
  void resetTrigger(int hash);
  void setBool(std::string_view name, bool value);
  void setBool(int hash, bool value);
  bool getBool(std::string_view name) const;
  bool getBool(int hash) const;
  void setInteger(std::string_view name, int value);
  void setInteger(int hash, int value);
  int getInteger(std::string_view name) const;
  int getInteger(int hash) const;
  void setFloat(std::string_view name, float value);
  void setFloat(int hash, float value);
  float getFloat(std::string_view name) const;
  float getFloat(int hash) const;
  bool hasParameter(std::string_view name) const;

  // Back to every layer's default state at time 0 with parameters at their defaults, and
  // clip targets looked up again.
  void rebind();

  AnimatorStateInfo currentStateInfo(int layer = 0) const;
  // Zeroed unless a transition is blending.
  AnimatorStateInfo nextStateInfo(int layer = 0) const;
  bool isInTransition(int layer = 0) const;
  bool hasState(int layer, int stateHash) const;
  int layerCount() const;
  int layerIndex(std::string_view layerName) const;

  // The animation slot's step; public for tools that scrub by hand.
  void advance(float seconds);

  void onEnable() override;
  void onDisable() override;

 private:
  struct Playback {
    int state = -1;
    double time = 0;  // seconds into the state at speed 1
  };
  struct LayerRuntime {
    Playback current;
    Playback next;
    bool blending = false;
    double blendElapsed = 0;
    double blendDuration = 0;
    std::uint64_t generation = 0;  // bumped by anything that replaces the state from outside
  };
  struct ParameterValue {
    float real = 0;
    int integer = 0;
    bool flag = false;
  };

  // Binds lazily so that scene data, copies and code may set `controller` at any time.
  bool ensureBound() const;
  void resetRuntime() const;
  void warnOnce(const std::string& key, const std::string& message) const;
  bool findState(int stateHash, int& layer, int& state) const;
  void playHash(int stateHash, std::string_view nameForLog, int layer, float normalizedTime,
                float blendSeconds, bool normalizedBlend);
  void enterState(int layer, int state, float normalizedTime, float blendSeconds);
  ParameterValue* parameter(std::string_view nameForLog, int hash,
                            AnimatorParameterType type) const;
  AnimatorStateInfo info(int layer, const Playback& p) const;

  bool advanceLayer(std::size_t layer, double seconds);
  bool advanceState(std::size_t layer, bool next, double seconds);
  bool fireEvents(std::size_t layer, const AnimatorState& state, double from, double to);
  void sendEvent(AnimationEvent event);
  void checkTransitions(std::size_t layer, double previousTime);
  bool transitionReady(const AnimatorTransition& t, const AnimatorState& from, double previous,
                       double now, bool anyState, int currentIndex) const;
  bool conditionHolds(const AnimatorCondition& c) const;
  void takeTransition(std::size_t layer, const AnimatorTransition& t);
  void applyClips();
  void applyLayer(const AnimatorState& a, double ta, const AnimatorState* b, double tb, float w);
  Transform* clipTarget(const std::string& path);
  bool stillRunning() const;

  mutable const AnimatorController* bound_ = nullptr;
  mutable std::shared_ptr<AnimatorController> keepAlive_;
  mutable std::vector<LayerRuntime> layers_;
  mutable std::vector<ParameterValue> parameters_;
  mutable std::unordered_map<std::string, Ref<Transform>> targets_;
  mutable std::set<std::string> warned_;
  mutable std::uint64_t generations_ = 0;
};

}  // namespace engine
