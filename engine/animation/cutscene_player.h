#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/timeline.h"
#include "engine/animation/timeline_binding.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace engine {

enum class CutsceneState { stopped, playing, paused };

// Plays a Timeline in scaled time. Tracks drive the objects the binding table names for
// them; an event track with no binding calls operations on this player's own object.
// Events, animation starts and audio starts fire when playback passes them, in time order;
// setting the time jumps without firing anything in between. Activation tracks hold their
// objects active inside clips and inactive outside, and stopping puts them back as they
// were before playing (so does a `none` ending; `hold` keeps the last frame playing).
class CutscenePlayer : public Behaviour {
  CASA_TYPE(CutscenePlayer, Behaviour)

 public:
  std::shared_ptr<Timeline> timeline;
  bool playOnAwake = true;  // at the first enable
  TimelineWrap wrapMode = TimelineWrap::asAuthored;
  std::vector<TimelineBinding> bindings;

  // After playback stops, by stop() or at the end of a `none` cut-scene.
  Event<CutscenePlayer&> stopped;

  void play();  // from the current time; resumes when paused
  void pause();
  void resume();
  void stop();  // time back to 0
  double time() const { return time_; }
  void setTime(double seconds);
  CutsceneState state() const { return state_; }
  bool isPlaying() const { return state_ == CutsceneState::playing; }
  double duration() const;
  TimelineWrap effectiveWrapMode() const;

  void setBinding(std::string_view track, GameObject* target);
  GameObject* binding(std::string_view track) const;

  // The animation slot's step.
  void advance(double seconds);

  void onEnable() override;
  void onDisable() override;

 private:
  enum class ActionKind { audioStop, event, animationStart, audioStart };
  struct Action {
    double time;
    ActionKind kind;
    std::size_t track;
    std::size_t index;
  };
  struct PlayingAudio {
    Ref<GameObject> target;
    std::size_t track;
    std::size_t clip;
  };

  bool fire(double from, double to, bool includeEnd);
  void run(const Action& action);
  void startAnimation(const TimelineTrack& track, const TimelineClip& clip);
  void startAudio(std::size_t track, std::size_t clip);
  void stopAudio(std::size_t track, std::size_t clip);
  void stopAudioOutside(double time, bool all);
  void evaluateActivation(double time);
  void captureActivation();
  void restoreActivation();
  GameObject* trackTarget(const TimelineTrack& track);
  void warnOnce(const std::string& key, const std::string& message);

  std::shared_ptr<Timeline> playing_;  // what the current playback runs
  CutsceneState state_ = CutsceneState::stopped;
  double time_ = 0;
  std::uint64_t generation_ = 0;  // bumped by play, stop and set-time: later actions are stale
  std::vector<std::pair<Ref<GameObject>, bool>> initialActive_;
  std::vector<PlayingAudio> audio_;
  std::set<std::string> warned_;
  bool autoPlayed_ = false;
};

}  // namespace engine
