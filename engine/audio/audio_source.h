#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;
class AudioSystem;

CASA_ENUM(AudioRolloffMode, logarithmic, linear)

// Plays a clip at its object's position. Fields are read every frame, so a change of volume,
// pitch, group or position is heard at once; assigning another clip stops the one playing.
// Playback runs on unscaled time: the game's time scale does not pause it. Disabling the source
// stops it; enabling it plays the clip when `playOnAwake` is set.
class AudioSource : public Behaviour {
  CASA_TYPE(AudioSource, Behaviour)

 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;  // 0..1
  float pitch = 1;   // playback speed, 0.01..4
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  float spatialBlend = 0;  // 0: flat (2D), 1: positioned (3D)
  AudioRolloffMode rolloffMode = AudioRolloffMode::logarithmic;
  float minDistance = 1;
  float maxDistance = 500;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;  // none: bypasses every mixer

  ~AudioSource() override;

  void play();  // from the start (or from a time set while stopped), restarting if playing
  void stop();  // also stops one-shots
  void pause();
  void unPause();
  void playOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
  bool isPlaying() const;  // the clip or a one-shot is audible (paused counts as not)
  float time() const;      // seconds into the clip
  void setTime(float seconds);

  // A temporary positioned source that plays the clip once and is removed when done.
  static AudioSource* playClipAtPoint(World& world, std::shared_ptr<AudioClip> clip,
                                      const Vector3& position, float volume = 1);

  // The gain the distance alone gives at `distance`, for this source's roll-off settings.
  float distanceGain(float distance) const;
  // The parameters last handed to the backend for the clip (not one-shots).
  VoiceParams outputParams() const;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  friend class AudioSystem;
  struct OneShot {
    AudioBackend::Voice voice = 0;
    float volumeScale = 1;
  };
  AudioBackend* backend() const;
  bool canPlay(const char* what) const;
  AudioBackend::Voice ensureVoice();
  VoiceParams computeParams(const Vector3& listenerPosition, const Quaternion& listenerRotation,
                            float volumeScale) const;
  // The system's per-frame work, before and after the backend advances.
  void sync(const Vector3& listenerPosition, const Quaternion& listenerRotation);
  void collectFinished();
  void releaseVoices();
  // Carries playback over to a new backend.
  struct Snapshot {
    VoiceState state = VoiceState::stopped;
    float time = 0;
  };
  Snapshot suspend();
  void resume(const Snapshot& snapshot);

  AudioSystem* system_ = nullptr;
  AudioBackend::Voice voice_ = 0;
  std::shared_ptr<const AudioClip> playingClip_;
  float startOffset_ = 0;  // a time set while stopped: where the next play starts
  std::vector<OneShot> oneShots_;
  bool temporary_ = false;
  bool removing_ = false;
};

}  // namespace engine
