/*
 * Plays a timeline on the objects bound to its tracks. Each advance moves the clock, sets
 * activation tracks from the new position alone, and has `fire` collect the events, animation
 * starts and audio starts and stops that the step crossed, then run them in time order. Playback
 * works on `playing_`, pinned when play starts, so assigning another `timeline` meanwhile has no
 * effect until the next start. Handlers may call back into the player: play from stopped, stop and
 * setTime change `generation_`, which tells a running `fire` to drop what is left.
 */
#include "engine/animation/cutscene_player.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_service.h"
#include "engine/animation/animator.h"
#include "engine/animation/detail/object_calls.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// A frame longer than a looping cut-scene runs through it at most this many times.
constexpr int maxLoopsPerFrame = 4;

// Clips are half-open, so with clips 0..2 and 2..5 just the second is active at 2.
bool inClip(const TimelineClip& c, double time, double duration) {
  // At the very end a clip reaching it still counts, so `hold` keeps its last frame.
  return time >= c.start && (time < c.end || (time >= duration && c.end >= duration));
}

}  // namespace

CASA_REFLECT(CutscenePlayer, "CutscenePlayer") {
  t.field("timeline", &CutscenePlayer::timeline);
  t.field("playOnAwake", &CutscenePlayer::playOnAwake);
  t.field("wrapMode", &CutscenePlayer::wrapMode);
  t.field("bindings", &CutscenePlayer::bindings);
  t.op("Play", &CutscenePlayer::play);
  t.op("Pause", &CutscenePlayer::pause);
  t.op("Resume", &CutscenePlayer::resume);
  t.op("Stop", &CutscenePlayer::stop);
  // Accepts a float or an int; a value of another kind leaves the time alone.
  t.op("SetTime", ArgKind::real, [](CutscenePlayer& p, const Value& v) {
    if (auto* f = std::get_if<float>(&v)) p.setTime(*f);
    if (auto* i = std::get_if<int>(&v)) p.setTime(*i);
  });
}

void CutscenePlayer::onEnable() {
  AnimationService::of(world()).add(*this);
  // The first enable uses up the automatic start, whether or not a timeline is set. Later enables
  // just register again.
  if (playOnAwake && !autoPlayed_) {
    autoPlayed_ = true;
    if (timeline) play();
  }
}

// Playback state, time and audio are left as they are, so a player enabled again carries on from
// the same point.
void CutscenePlayer::onDisable() {
  if (auto* s = world().findService<AnimationService>()) s->remove(*this);
}

void CutscenePlayer::warnOnce(const std::string& key, const std::string& message) {
  if (warned_.insert(key).second) Log::warning("CutscenePlayer on '" + name() + "': " + message);
}

double CutscenePlayer::duration() const {
  const auto& t = state_ == CutsceneState::stopped ? timeline : playing_;
  return t ? t->duration : 0.0;
}

// The component's own setting wins over the timeline's. If the timeline also says asAuthored, that
// value is returned, and advance treats it like none.
TimelineWrap CutscenePlayer::effectiveWrapMode() const {
  if (wrapMode != TimelineWrap::asAuthored) return wrapMode;
  const auto& t = state_ == CutsceneState::stopped ? timeline : playing_;
  return t ? t->wrapMode : TimelineWrap::none;
}

void CutscenePlayer::setBinding(std::string_view track, GameObject* target) {
  for (auto& b : bindings)
    if (b.track == track) {
      b.target = target;
      return;
    }
  bindings.push_back({std::string(track), Ref<GameObject>(target)});
}

GameObject* CutscenePlayer::binding(std::string_view track) const {
  for (const auto& b : bindings)
    if (b.track == track) return b.target.get();
  return nullptr;
}

// An explicit binding comes first. Event tracks fall back to this object, while other tracks
// without a target are skipped with a single warning.
GameObject* CutscenePlayer::trackTarget(const TimelineTrack& track) {
  if (GameObject* go = binding(track.name)) return go;
  if (track.type == TimelineTrackType::event) return &gameObject();
  warnOnce("unbound:" + track.name, "track '" + track.name + "' is bound to no object");
  return nullptr;
}

// --- control ---------------------------------------------------------------------------------

void CutscenePlayer::play() {
  // Resuming keeps the activation states captured at the first start; capturing again would record
  // what the cut-scene itself had set.
  if (state_ == CutsceneState::paused) return resume();
  if (state_ == CutsceneState::playing) return;
  if (!timeline) {
    warnOnce("timeline", "no timeline to play");
    return;
  }
  playing_ = timeline;
  state_ = CutsceneState::playing;
  ++generation_;
  // setTime works while stopped, so play may begin midway. The clamp is repeated because the
  // timeline can have changed since: time 8 set on a 10 second timeline becomes 5 on a 5 second
  // one.
  time_ = std::clamp(time_, 0.0, playing_->duration);
  // Must run before evaluateActivation, which overwrites the states being recorded.
  captureActivation();
  evaluateActivation(time_);
}

void CutscenePlayer::pause() {
  // The generation stays the same, so when a handler pauses, the actions already due in that step
  // still run.
  if (state_ == CutsceneState::playing) state_ = CutsceneState::paused;
}

void CutscenePlayer::resume() {
  if (state_ == CutsceneState::paused) state_ = CutsceneState::playing;
}

void CutscenePlayer::stop() {
  if (state_ == CutsceneState::stopped) return;
  // The state changes first, so a nested stop returns at once. Audio is stopped before `playing_`
  // is released, since its entries are indexes into that timeline, and listeners are called last,
  // when play can start afresh.
  ++generation_;
  state_ = CutsceneState::stopped;
  stopAudioOutside(0, true);
  restoreActivation();
  time_ = 0;
  playing_.reset();
  stopped.invoke(*this);
}

void CutscenePlayer::setTime(double seconds) {
  // std::clamp would let NaN through, and every later time comparison would then be false.
  if (!std::isfinite(seconds)) return;
  ++generation_;
  time_ = std::clamp(seconds, 0.0, duration());
  if (state_ == CutsceneState::stopped) return;
  // Seeking runs none of the actions it jumps over and starts no audio midway. Going from 1 to 6
  // skips an event at 3, while one at exactly 6 runs on the next step.
  stopAudioOutside(time_, false);
  evaluateActivation(time_);
}

// --- advancing -------------------------------------------------------------------------------

void CutscenePlayer::advance(double seconds) {
  if (state_ != CutsceneState::playing || !playing_ || !(seconds > 0)) return;
  const double end = playing_->duration;
  const double from = time_;
  const double to = from + seconds;
  if (to < end) {
    // Time is stored before the handlers run, so that a handler's own setTime is not overwritten.
    time_ = to;
    evaluateActivation(to);
    fire(from, to, false);
    return;
  }
  switch (effectiveWrapMode()) {
    case TimelineWrap::loop:
      // A zero-length timeline cannot loop: subtracting 0 makes no progress and fmod by 0 gives
      // NaN. It ends like none instead.
      if (end > 0) {
        double t = to;
        if (!fire(from, end, false)) return;
        // With an end of 10, a step of 13 from 9 runs 9..10, then 0..10, then 0..2, and leaves the
        // time at 2. Past the loop limit the remaining time is dropped.
        for (int n = 0; t >= end && n < maxLoopsPerFrame; ++n) {
          t -= end;
          // These passes leave out their end point, so a clip reaching the very end gets no stop
          // action and has to be silenced here.
          stopAudioOutside(0, true);
          time_ = std::min(t, end);
          evaluateActivation(time_);
          if (!fire(0, time_, false)) return;
        }
        time_ = std::fmod(time_, end);
        return;
      }
      [[fallthrough]];
    case TimelineWrap::asAuthored:
    case TimelineWrap::none:
      time_ = end;
      // A false result means a handler has already stopped, restarted or moved the player, and
      // stopping now would undo that.
      if (fire(from, end, true)) stop();
      return;
    case TimelineWrap::hold:
      // The player stays in the playing state while holding, so without this test the actions at
      // the end would run again on each step.
      if (from >= end) return;
      time_ = end;
      evaluateActivation(end);
      fire(from, end, true);
      return;
  }
}

bool CutscenePlayer::fire(double from, double to, bool includeEnd) {
  // The local copy keeps the tracks alive if a handler stops the player, because `run` holds
  // references into them.
  const auto timeline = playing_;
  if (!timeline) return false;
  std::vector<Action> due;
  auto add = [&](double at, ActionKind kind, std::size_t track, std::size_t index) {
    // A step from 0 to 0.5 runs an action at 0 but leaves one at 0.5 to the next step, so
    // consecutive steps neither repeat nor miss one.
    if (at >= from && (at < to || (includeEnd && at <= to)))
      due.push_back({at, kind, track, index});
  };
  for (std::size_t t = 0; t < timeline->tracks.size(); ++t) {
    const TimelineTrack& track = timeline->tracks[t];
    for (std::size_t i = 0; i < track.events.size(); ++i)
      add(track.events[i].time, ActionKind::event, t, i);
    for (std::size_t i = 0; i < track.clips.size(); ++i) {
      const TimelineClip& c = track.clips[i];
      if (track.type == TimelineTrackType::animation)
        add(c.start, ActionKind::animationStart, t, i);
      if (track.type == TimelineTrackType::audio && c.end > c.start) {
        add(c.start, ActionKind::audioStart, t, i);
        add(c.end, ActionKind::audioStop, t, i);
      }
    }
  }
  std::stable_sort(due.begin(), due.end(), [](const Action& a, const Action& b) {
    return a.time != b.time ? a.time < b.time : a.kind < b.kind;
  });
  const std::uint64_t generation = generation_;
  for (const Action& a : due) {
    run(a);
    // A handler that stopped, restarted or moved the cut-scene makes the rest stale.
    if (!isAlive() || generation_ != generation) return false;
  }
  return true;
}

void CutscenePlayer::run(const Action& a) {
  const TimelineTrack& track = playing_->tracks[a.track];
  switch (a.kind) {
    case ActionKind::event: {
      const TimelineEvent& e = track.events[a.index];
      GameObject* target = trackTarget(track);
      if (target && !animation_detail::callOperation(*target, e.operation, e.argument))
        warnOnce("op:" + track.name + e.operation, "track '" + track.name + "': '" + target->name +
                                                       "' has no operation '" + e.operation + "'");
      break;
    }
    case ActionKind::animationStart:
      startAnimation(track, track.clips[a.index]);
      break;
    case ActionKind::audioStart:
      startAudio(a.track, a.index);
      break;
    case ActionKind::audioStop:
      stopAudio(a.track, a.index);
      break;
  }
}

void CutscenePlayer::startAnimation(const TimelineTrack& track, const TimelineClip& clip) {
  GameObject* target = trackTarget(track);
  if (!target) return;
  auto* animator = target->getComponent<Animator>();
  if (!animator) {
    warnOnce("animator:" + track.name,
             "track '" + track.name + "': '" + target->name + "' has no Animator");
    return;
  }
  animator->blendTo(clip.state, clip.crossFade, clip.layer, clip.normalizedTime);
}

// --- audio -----------------------------------------------------------------------------------

void CutscenePlayer::startAudio(std::size_t track, std::size_t clip) {
  const TimelineTrack& t = playing_->tracks[track];
  GameObject* target = trackTarget(t);
  if (!target) return;
  std::string error;
  if (!animation_detail::playAudioClip(*target, t.clips[clip].audioClip, error)) {
    warnOnce("audio:" + t.name + t.clips[clip].audioClip,
             "track '" + t.name + "' clip '" + t.clips[clip].audioClip + "': " + error);
    return;
  }
  // Recorded after a successful start, so a clip that failed to play leaves nothing to stop.
  audio_.push_back({Ref<GameObject>(target), track, clip});
}

void CutscenePlayer::stopAudio(std::size_t track, std::size_t clip) {
  auto it = std::find_if(audio_.begin(), audio_.end(),
                         [&](const PlayingAudio& a) { return a.track == track && a.clip == clip; });
  // Normal after a seek into the middle of a clip: its stop action comes due although it was never
  // started.
  if (it == audio_.end()) return;
  const Ref<GameObject> target = it->target;
  audio_.erase(it);
  if (GameObject* go = target.get()) animation_detail::stopAudio(*go);
}

void CutscenePlayer::stopAudioOutside(double time, bool all) {
  if (!playing_) return;
  // Iterates over a copy because stopAudio erases from `audio_`.
  const auto playing = audio_;
  for (const auto& a : playing) {
    const TimelineClip& c = playing_->tracks[a.track].clips[a.clip];
    if (all || time < c.start || time >= c.end) stopAudio(a.track, a.clip);
  }
}

// --- activation ------------------------------------------------------------------------------

void CutscenePlayer::captureActivation() {
  initialActive_.clear();
  if (!playing_) return;
  for (const auto& track : playing_->tracks) {
    if (track.type != TimelineTrackType::activation) continue;
    GameObject* go = trackTarget(track);
    if (!go) continue;
    const bool known = std::any_of(initialActive_.begin(), initialActive_.end(),
                                   [go](const auto& e) { return e.first == go; });
    if (!known) initialActive_.emplace_back(Ref<GameObject>(go), go->activeSelf());
  }
}

void CutscenePlayer::restoreActivation() {
  // Moved out before the calls, so code run by setActive finds the list already empty.
  const auto initial = std::move(initialActive_);
  initialActive_.clear();
  for (const auto& [ref, active] : initial)
    if (GameObject* go = ref.get()) go->setActive(active);
}

void CutscenePlayer::evaluateActivation(double time) {
  const auto timeline = playing_;
  if (!timeline) return;
  for (const auto& track : timeline->tracks) {
    if (track.type != TimelineTrackType::activation) continue;
    GameObject* go = trackTarget(track);
    if (!go) continue;
    // A track without clips keeps its object inactive. If two tracks share an object, the later
    // one decides.
    const bool active = std::any_of(track.clips.begin(), track.clips.end(), [&](const auto& c) {
      return inClip(c, time, timeline->duration);
    });
    go->setActive(active);
  }
}

}  // namespace engine
