#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/transform_clip.h"
#include "engine/core/asset.h"
#include "engine/core/value.h"

namespace engine {

// FNV-1a of the name as a signed 32-bit value; Animator::stringToHash is this.
int animatorNameHash(std::string_view name);

enum class AnimatorParameterType { real, integer, boolean, trigger };

struct AnimatorParameter {
  std::string name;
  int nameHash = 0;
  AnimatorParameterType type = AnimatorParameterType::real;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;  // also the default of a trigger (always false)
};

enum class ConditionMode { ifTrue, ifFalse, greater, less, equals, notEqual };

struct AnimatorCondition {
  int parameter = 0;  // index into the controller's parameters
  ConditionMode mode = ConditionMode::ifTrue;
  float threshold = 0;
};

// All conditions must hold; with an exit time the state must also have reached it (each
// cycle, for a looping state and an exit time below 1). Triggers it reads are consumed.
struct AnimatorTransition {
  int to = 0;  // state index in the layer
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;               // normalised time of the source state
  float duration = 0;               // blend seconds; the next state's info is readable meanwhile
  float offset = 0;                 // normalised start time in the destination
  bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimationEvent {
  float time = 0;  // seconds into the state
  std::string operation;
  Value argument;
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  int fullPathHash = 0;  // of "Layer.State"
  float length = 1;      // seconds at speed 1
  bool loop = false;
  float speed = 1;
  std::vector<AnimationEvent> events;  // ascending time
  TransformClip clip;
  std::vector<AnimatorTransition> transitions;  // checked in order
};

struct AnimatorLayer {
  std::string name;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;  // checked before the state's own

  // By short-name or full-path hash; -1 when absent.
  int findState(int hash) const;
};

// A state machine as data (content/animators/*.json). Shared by every animator using it.
class AnimatorController : public Asset {
 public:
  static const char* assetKind() { return "AnimatorController"; }

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  int findParameter(int nameHash) const;  // -1 when absent
  int findLayer(std::string_view layerName) const;

  // `where` names the source in errors. Empty with `error` set when the data is bad.
  static std::shared_ptr<AnimatorController> parse(std::string_view json, std::string_view where,
                                                   std::string& error);
  static std::shared_ptr<AnimatorController> loadFile(const std::filesystem::path& file,
                                                      std::string& error);
};

}  // namespace engine
