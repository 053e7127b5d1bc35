#pragma once

#include <map>
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

// Plays nothing, but keeps every voice's state, clip position and last parameters as a device
// would, advancing with the frame's unscaled time. Used headless and when no device opens.
class SilentBackend final : public AudioBackend {
 public:
  std::string_view name() const override { return "silent"; }
  Voice createVoice() override;
  void destroyVoice(Voice voice) override;
  void play(Voice voice, std::shared_ptr<const AudioClip> clip, float offset) override;
  void pause(Voice voice) override;
  void resume(Voice voice) override;
  void stop(Voice voice) override;
  void setParams(Voice voice, const VoiceParams& params) override;
  void seek(Voice voice, float seconds) override;
  VoiceState state(Voice voice) const override;
  float time(Voice voice) const override;
  VoiceParams params(Voice voice) const override;
  void advance(double seconds) override;

 private:
  struct Entry {
    std::shared_ptr<const AudioClip> clip;
    VoiceParams params;
    VoiceState state = VoiceState::stopped;
    double time = 0;
  };
  Entry* find(Voice voice);
  const Entry* find(Voice voice) const;

  std::map<Voice, Entry> voices_;
  Voice next_ = 1;
};

}  // namespace engine
