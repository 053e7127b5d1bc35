/*
 * Tracks playback as numbers alone: each voice has a state, a clip position and its last
 * parameters, and nothing is sounded. Calls on a voice look it up by id, so an unknown id is
 * ignored, or reads as stopped at time 0 with default parameters. Time passes only in advance,
 * while pause and resume change just the state.
 */
#include "engine/audio/silent_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"

namespace engine {

SilentBackend::Entry* SilentBackend::find(Voice voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

const SilentBackend::Entry* SilentBackend::find(Voice voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

// Ids count up and destroyVoice does not give them back, so a stale id finds nothing instead of a
// newer voice.
AudioBackend::Voice SilentBackend::createVoice() {
  voices_[next_] = Entry{};
  return next_++;
}

void SilentBackend::destroyVoice(Voice voice) { voices_.erase(voice); }

void SilentBackend::play(Voice voice, std::shared_ptr<const AudioClip> clip, float offset) {
  Entry* e = find(voice);
  if (!e) return;
  e->clip = std::move(clip);
  // A null clip leaves the voice stopped, so a playing or paused entry always has a clip; advance
  // dereferences it on that ground.
  e->state = e->clip ? VoiceState::playing : VoiceState::stopped;
  e->time = e->clip ? std::clamp<double>(offset, 0, e->clip->length()) : 0;
}

void SilentBackend::pause(Voice voice) {
  if (Entry* e = find(voice); e && e->state == VoiceState::playing) e->state = VoiceState::paused;
}

void SilentBackend::resume(Voice voice) {
  if (Entry* e = find(voice); e && e->state == VoiceState::paused) {
    e->state = VoiceState::playing;
  }
}

void SilentBackend::stop(Voice voice) {
  if (Entry* e = find(voice)) {
    e->state = VoiceState::stopped;
    e->time = 0;
  }
}

void SilentBackend::setParams(Voice voice, const VoiceParams& params) {
  if (Entry* e = find(voice)) e->params = params;
}

void SilentBackend::seek(Voice voice, float seconds) {
  if (Entry* e = find(voice); e && e->clip) {
    e->time = std::clamp<double>(seconds, 0, e->clip->length());
  }
}

VoiceState SilentBackend::state(Voice voice) const {
  const Entry* e = find(voice);
  return e ? e->state : VoiceState::stopped;
}

float SilentBackend::time(Voice voice) const {
  const Entry* e = find(voice);
  return e ? static_cast<float>(e->time) : 0.0f;
}

VoiceParams SilentBackend::params(Voice voice) const {
  const Entry* e = find(voice);
  return e ? e->params : VoiceParams{};
}

void SilentBackend::advance(double seconds) {
  for (auto& [voice, e] : voices_) {
    if (e.state != VoiceState::playing) continue;
    // In samples, not the rounded float length, so frame steps land exactly on the end.
    const double length = static_cast<double>(e.clip->samples()) / e.clip->frequency();
    e.time += seconds * e.params.pitch;
    // The tolerance absorbs rounding: ten steps of 0.1 add up to just under 1, yet still end a 1 s
    // clip.
    if (e.time + 1e-9 < length) continue;
    if (e.params.loop && length > 0) {
      // Keeps the overshoot: 2.3 s in a 2 s loop goes on from 0.3.
      e.time = std::fmod(e.time, length);
    } else {
      e.state = VoiceState::stopped;
      e.time = 0;
    }
  }
}

}  // namespace engine
