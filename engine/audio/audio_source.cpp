/*
 * Turns a source's settings into voices on the audio backend. One reusable main voice serves
 * play(), while each one-shot gets a voice of its own that lives until it stops. computeParams()
 * is the single place where volume, mixer group, distance and direction become voice parameters;
 * it is used both when a sound starts and on each sync(). collectFinished() then frees ended
 * one-shots and removes temporary objects. All of this needs the system pointer set in awake(),
 * and without it the playback calls do nothing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {

// Used ahead of clamp and max, which do not reliably filter out NaN.
float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

CASA_REFLECT(AudioSource, "AudioSource") {
  t.field("clip", &AudioSource::clip);
  t.field("volume", &AudioSource::volume);
  t.field("pitch", &AudioSource::pitch);
  t.field("loop", &AudioSource::loop);
  t.field("mute", &AudioSource::mute);
  t.field("playOnAwake", &AudioSource::playOnAwake);
  t.field("spatialBlend", &AudioSource::spatialBlend);
  t.field("rolloffMode", &AudioSource::rolloffMode);
  t.field("minDistance", &AudioSource::minDistance);
  t.field("maxDistance", &AudioSource::maxDistance);
  t.field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup);
  t.op("Play", &AudioSource::play);
  t.op("Stop", &AudioSource::stop);
  t.op("Pause", &AudioSource::pause);
  t.op("UnPause", &AudioSource::unPause);
}

// Covers a source destroyed without onDestroy(), which otherwise has already cleared system_ and
// leaves nothing to do here.
AudioSource::~AudioSource() {
  if (system_) {
    releaseVoices();
    system_->removeSource(*this);
  }
}

void AudioSource::awake() {
  system_ = &AudioSystem::of(world());
  system_->addSource(*this);
}

void AudioSource::onEnable() {
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() {
  if (!system_) return;
  // Voices go back while system_ is still set, since backend() is reached through it.
  releaseVoices();
  system_->removeSource(*this);
  system_ = nullptr;
}

AudioBackend* AudioSource::backend() const { return system_ ? &system_->backend() : nullptr; }

bool AudioSource::canPlay(const char* what) const {
  if (system_ && isActiveAndEnabled()) return true;
  // name() is asked for only when there is an owner to supply it.
  Log::warning("audio source on '" + (hasOwner() ? name() : std::string("?")) + "': cannot " +
               what + " while it is disabled or inactive");
  return false;
}

// Creates the main voice on first need and keeps it for later plays. May return 0, which callers
// must check.
AudioBackend::Voice AudioSource::ensureVoice() {
  if (!voice_ && backend()) voice_ = backend()->createVoice();
  return voice_;
}

void AudioSource::play() {
  if (!canPlay("play")) return;
  if (!clip) {
    Log::debug("audio source on '" + name() + "': play with no clip");
    return;
  }
  const AudioBackend::Voice voice = ensureVoice();
  if (!voice) return;
  // Remembers what the voice is really playing, since the public clip field can be reassigned at
  // any moment; sync(), setTime() and resume() rely on it.
  playingClip_ = clip;
  // Parameters go in before the start so that the sound does not begin with the gain or direction
  // of an earlier play.
  backend()->setParams(voice,
                       computeParams(system_->listenerPosition(), system_->listenerRotation(), 1));
  backend()->play(voice, clip, startOffset_);
  // An offset from setTime() is good for one play; the next starts from the beginning.
  startOffset_ = 0;
}

// The main voice is only stopped, ready for reuse, while one-shot voices are destroyed because
// they are never played again.
void AudioSource::stop() {
  startOffset_ = 0;
  AudioBackend* b = backend();
  if (!b) return;
  if (voice_) b->stop(voice_);
  for (const auto& shot : oneShots_) b->destroyVoice(shot.voice);
  oneShots_.clear();
}

void AudioSource::pause() {
  AudioBackend* b = backend();
  if (!b) return;
  if (voice_) b->pause(voice_);
  for (const auto& shot : oneShots_) b->pause(shot.voice);
}

void AudioSource::unPause() {
  AudioBackend* b = backend();
  if (!b) return;
  if (voice_) b->resume(voice_);
  for (const auto& shot : oneShots_) b->resume(shot.voice);
}

// Each call takes a new voice, so one-shots overlap each other and the main clip instead of
// restarting it.
void AudioSource::playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) {
    Log::warning("audio source on '" + name() + "': one-shot with no clip");
    return;
  }
  if (!canPlay("play a one-shot")) return;
  AudioBackend& b = *backend();
  const AudioBackend::Voice voice = b.createVoice();
  if (!voice) return;
  VoiceParams params =
      computeParams(system_->listenerPosition(), system_->listenerRotation(), volumeScale);
  // A looping one-shot would never reach the stopped state that collectFinished() waits for.
  params.loop = false;
  b.setParams(voice, params);
  b.play(voice, std::move(oneShot), 0);
  oneShots_.push_back({voice, volumeScale});
}

// Counts the main voice and the one-shots alike; paused voices do not count.
bool AudioSource::isPlaying() const {
  const AudioBackend* b = backend();
  if (!b) return false;
  if (voice_ && b->state(voice_) == VoiceState::playing) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [b](const OneShot& shot) {
    return b->state(shot.voice) == VoiceState::playing;
  });
}

// While playing or paused this is the voice's position, otherwise the offset at which the next
// play() will start.
float AudioSource::time() const {
  const AudioBackend* b = backend();
  if (b && voice_ && b->state(voice_) != VoiceState::stopped) return b->time(voice_);
  return startOffset_;
}

void AudioSource::setTime(float seconds) {
  AudioBackend* b = backend();
  const bool active = b && voice_ && b->state(voice_) != VoiceState::stopped;
  // A running voice is measured against the clip it plays, an idle one against the clip that
  // play() would use. With no clip the length is 0, so the time ends up 0.
  const std::shared_ptr<const AudioClip> target = active ? playingClip_ : clip;
  const float length = target ? target->length() : 0.0f;
  if (!std::isfinite(seconds) || seconds < 0 || seconds > length)
    Log::warning("audio source on '" + name() + "': time " + std::to_string(seconds) +
                 " s is outside the clip (" + std::to_string(length) + " s)");
  // Out-of-range times are still applied after the warning: 5 s on a 3 s clip becomes 3, and a
  // non-finite value becomes 0.
  const float clamped = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
  if (active) {
    b->seek(voice_, clamped);
  } else {
    startOffset_ = clamped;
  }
}

AudioSource* AudioSource::playClipAtPoint(World& world, std::shared_ptr<AudioClip> clip,
                                          const Vector3& position, float volume) {
  if (!clip) {
    Log::warning("audio: play clip at point with no clip");
    return nullptr;
  }
  GameObject& go = world.createObject("One shot audio");
  go.transform().setPosition(position);
  auto& source = go.addComponent<AudioSource>();
  // The fields are set before play(), which needs the clip and computes the first parameters from
  // them.
  source.clip = std::move(clip);
  source.volume = volume;
  source.spatialBlend = 1;
  source.temporary_ = true;
  source.play();
  return &source;
}

// With minDistance 1 and maxDistance 11, linear mode at distance 6 gives 1 - 5/10 = 0.5 and
// reaches 0 at 11. The other mode gives 1/d, so 0.25 at 4, and stays at 1/11 beyond 11 instead of
// falling silent. The small floor on the nearest distance keeps the division away from zero.
float AudioSource::distanceGain(float distance) const {
  const float nearest = std::max(finiteOr(minDistance, 1), 1e-4f);
  const float farthest = std::max(finiteOr(maxDistance, 500), nearest);
  const float d = std::clamp(finiteOr(distance, 0), nearest, farthest);
  if (rolloffMode == AudioRolloffMode::linear)
    return farthest > nearest ? 1 - (d - nearest) / (farthest - nearest) : 1;
  return nearest / d;
}

VoiceParams AudioSource::computeParams(const Vector3& listenerPosition,
                                       const Quaternion& listenerRotation,
                                       float volumeScale) const {
  VoiceParams p;
  p.pitch = std::clamp(finiteOr(pitch, 1), 0.01f, 4.0f);
  p.loop = loop;
  // The source's own volume is capped at 1, but volumeScale has only a lower bound and the mixer
  // group may also raise the gain above 1.
  float gain = mute ? 0 : std::clamp(finiteOr(volume, 1), 0.0f, 1.0f);
  gain *= std::max(0.0f, finiteOr(volumeScale, 1));
  if (outputAudioMixerGroup) gain *= outputAudioMixerGroup->gain();
  const float blend = std::clamp(finiteOr(spatialBlend, 0), 0.0f, 1.0f);
  if (blend > 0) {
    // The inverse rotation brings the world offset into the listener's space, as VoiceParams
    // expects.
    const Vector3 relative =
        Quaternion::inverse(listenerRotation) * (transform().position() - listenerPosition);
    const float distance = relative.magnitude();
    // Blends between no falloff and full falloff: a distance gain of 0.25 at blend 0.5 gives 1 -
    // 0.75 * 0.5 = 0.625.
    gain *= 1 + (distanceGain(distance) - 1) * blend;
    // Part-flat sounds pan partway: the direction leans toward straight ahead.
    const Vector3 ahead = Vector3::forward();
    // A source right at the listener has no direction to normalise, so it counts as straight
    // ahead.
    const Vector3 toward = distance > 1e-4f ? relative * (1 / distance) : ahead;
    const Vector3 mixed = Vector3::lerp(ahead, toward, blend);
    // At blend 0.5 a sound directly behind cancels out against the forward vector, and the zero
    // result falls back to ahead.
    p.direction = mixed.magnitude() > 1e-4f ? mixed.normalized() : ahead;
  }
  p.gain = gain;
  return p;
}

VoiceParams AudioSource::outputParams() const {
  const AudioBackend* b = backend();
  return b && voice_ ? b->params(voice_) : VoiceParams{};
}

void AudioSource::sync(const Vector3& listenerPosition, const Quaternion& listenerRotation) {
  AudioBackend* b = backend();
  if (!b) return;
  if (voice_) {
    // Assigning another clip ends the current sound, even a paused one; the new clip waits for
    // play().
    if (clip != playingClip_ && b->state(voice_) != VoiceState::stopped) b->stop(voice_);
    b->setParams(voice_, computeParams(listenerPosition, listenerRotation, 1));
  }
  for (const auto& shot : oneShots_) {
    VoiceParams params = computeParams(listenerPosition, listenerRotation, shot.volumeScale);
    // computeParams() copies the source's loop setting, so it has to be cleared again on each
    // update.
    params.loop = false;
    b->setParams(shot.voice, params);
  }
}

void AudioSource::collectFinished() {
  AudioBackend* b = backend();
  if (!b) return;
  // The predicate runs once per entry, so destroying the voice inside it cannot happen twice.
  std::erase_if(oneShots_, [b](const OneShot& shot) {
    if (b->state(shot.voice) != VoiceState::stopped) return false;
    b->destroyVoice(shot.voice);
    return true;
  });
  // removing_ makes sure the destroy request is sent only once, even if this runs again before the
  // object is gone.
  if (temporary_ && !removing_ && !isPlaying() && isAlive()) {
    removing_ = true;
    world().destroy(gameObject());
  }
}

// Also forgets the handles, so a second call finds nothing to destroy and ensureVoice() creates a
// new voice.
void AudioSource::releaseVoices() {
  AudioBackend* b = backend();
  if (b) {
    if (voice_) b->destroyVoice(voice_);
    for (const auto& shot : oneShots_) b->destroyVoice(shot.voice);
  }
  voice_ = 0;
  oneShots_.clear();
}

// State and time are read before the voices are released, as the handle means nothing afterwards.
// One-shots are dropped and not recorded.
AudioSource::Snapshot AudioSource::suspend() {
  Snapshot s;
  if (AudioBackend* b = backend(); b && voice_) {
    s.state = b->state(voice_);
    s.time = b->time(voice_);
  }
  releaseVoices();
  return s;
}

// Continues the clip that was playing, not the current clip field. A paused sound is started at
// its old position and paused at once, because only play() gives the new voice its clip and
// offset.
void AudioSource::resume(const Snapshot& snapshot) {
  if (snapshot.state == VoiceState::stopped || !playingClip_) return;
  const AudioBackend::Voice voice = ensureVoice();
  if (!voice) return;
  backend()->setParams(voice,
                       computeParams(system_->listenerPosition(), system_->listenerRotation(), 1));
  backend()->play(voice, playingClip_, snapshot.time);
  if (snapshot.state == VoiceState::paused) backend()->pause(voice);
}

}  // namespace engine
