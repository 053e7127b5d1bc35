#pragma once

#include <memory>
#include <string_view>

#include "engine/math/vector3.h"

namespace engine {

class AudioClip;

// What one playing sound needs from the mixer, already resolved by the audio system.
struct VoiceParams {
  float gain = 1;   // volume, mute, mixer groups, distance and the master volume together
  float pitch = 1;  // playback speed
  bool loop = false;
  // Where the sound comes from, as a unit vector in the listener's space (x right, y up,
  // z forward); straight ahead for flat (2D) sounds.
  Vector3 direction = Vector3(0, 0, 1);
};

enum class VoiceState { stopped, playing, paused };

// Plays voices: one clip each, with its own state and position in the clip. The audio system
// owns the sources' logic; a backend only renders (or, silently, keeps count).
class AudioBackend {
 public:
  using Voice = int;  // 0 is "no voice"

  virtual ~AudioBackend() = default;
  virtual std::string_view name() const = 0;

  virtual Voice createVoice() = 0;
  virtual void destroyVoice(Voice voice) = 0;
  // Starts the clip from `offset` seconds; restarts a voice that is playing or paused.
  virtual void play(Voice voice, std::shared_ptr<const AudioClip> clip, float offset) = 0;
  virtual void pause(Voice voice) = 0;
  virtual void resume(Voice voice) = 0;
  virtual void stop(Voice voice) = 0;
  virtual void setParams(Voice voice, const VoiceParams& params) = 0;
  virtual void seek(Voice voice, float seconds) = 0;

  virtual VoiceState state(Voice voice) const = 0;
  virtual float time(Voice voice) const = 0;
  // The parameters last set, as the backend keeps them.
  virtual VoiceParams params(Voice voice) const = 0;

  // Called once a frame with the frame's unscaled length.
  virtual void advance(double seconds) = 0;
};

}  // namespace engine
