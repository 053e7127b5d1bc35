#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_backend.h"

namespace engine {

// Plays through OpenAL Soft, positioned. Either on a sound device, or on a loopback device that
// renders into memory exactly the frame time each `advance` is given (tests measure it).
class OpenAlBackend final : public AudioBackend {
 public:
  // The named device, or the default one when the name is empty; null with `error` set when
  // none opens.
  static std::unique_ptr<OpenAlBackend> openDevice(std::string_view deviceName, std::string& error);
  static std::unique_ptr<OpenAlBackend> openLoopback(int frequency, std::string& error);
  ~OpenAlBackend() override;

  // Sum of squared samples per output channel since the last reset (loopback only).
  struct Energy {
    double left = 0;
    double right = 0;
    std::uint64_t frames = 0;
  };
  Energy renderedEnergy() const;
  void resetEnergy();
  const std::string& deviceName() const;

  std::string_view name() const override;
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
  struct Impl;
  explicit OpenAlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
