// Feeds arbitrary text to the animator controller and timeline readers. What either accepts
// must keep the promises the players rely on: indices in range and times in order.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/animation/timeline.h"
#include "engine/core/log.h"

namespace {

// Aborts in any build, unlike assert, which NDEBUG removes, so the fuzzer sees a broken promise as
// a crash.
void require(bool holds) {
  if (!holds) std::abort();
}

// Targets index the states of the same layer, while conditions index the parameters of the whole
// controller. With three states only 0 to 2 pass, so a marker such as -1 for an unresolved name
// fails.
void checkTransitions(const std::vector<engine::AnimatorTransition>& transitions,
                      const engine::AnimatorLayer& layer, const engine::AnimatorController& c) {
  for (const auto& t : transitions) {
    require(t.to >= 0 && t.to < static_cast<int>(layer.states.size()));
    for (const auto& condition : t.conditions)
      require(condition.parameter >= 0 &&
              condition.parameter < static_cast<int>(c.parameters.size()));
  }
}

void check(const engine::AnimatorController& c) {
  for (const auto& layer : c.layers) {
    // A layer without states has no valid default, so its index is not checked. A transition in
    // such a layer still fails, as no target is in range.
    require(layer.states.empty() || (layer.defaultState >= 0 &&
                                     layer.defaultState < static_cast<int>(layer.states.size())));
    checkTransitions(layer.anyStateTransitions, layer, c);
    for (const auto& state : layer.states) {
      checkTransitions(state.transitions, layer, c);
      // Equal times pass, since only a later entry with a smaller time breaks the order.
      require(std::is_sorted(state.events.begin(), state.events.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; }));
    }
  }
}

void check(const engine::Timeline& t) {
  for (const auto& track : t.tracks) {
    // Only the start times are checked, so overlapping clips are accepted.
    require(std::is_sorted(track.clips.begin(), track.clips.end(),
                           [](const auto& a, const auto& b) { return a.start < b.start; }));
    require(std::is_sorted(track.events.begin(), track.events.end(),
                           [](const auto& a, const auto& b) { return a.time < b.time; }));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The static initialiser turns console logging off once, on the first input, and the comma
  // expression supplies the value to store.
  static const bool quiet = (engine::Log::setConsoleEnabled(false), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  // Both readers get the same text, and refusing it is a normal outcome.
  if (auto controller = engine::AnimatorController::parse(text, "fuzz.controller", error))
    check(*controller);
  if (auto timeline = engine::Timeline::parse(text, "fuzz.timeline", error)) check(*timeline);
  return 0;
}
