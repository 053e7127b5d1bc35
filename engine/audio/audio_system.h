#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class AudioListener;
class AudioSource;

// The world's audio: the backend, every source and listener, and the frame's audio work (in
// the frame-end slot, on unscaled time). Starts silent; the window front end asks for the
// sound device. A load that replaces the loaded scenes resets every mixer.
class AudioSystem : public Service {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;
  static AudioSystem& of(World& world);

  AudioBackend& backend() { return *backend_; }
  const AudioBackend& backend() const { return *backend_; }
  // Playing sources carry on from their clip position on the new backend; one-shots end.
  void useBackend(std::unique_ptr<AudioBackend> backend);
  // Opens a sound device (the system's default when the name is empty). When none opens,
  // playback stays silent and one notice is logged; false then.
  bool useDevice(std::string_view deviceName = {});

  AudioListener* activeListener() const;
  const Vector3& listenerPosition() const { return listenerPosition_; }
  const Quaternion& listenerRotation() const { return listenerRotation_; }

  // The frame's work: listener pose, sources' parameters, playback advanced by `seconds`,
  // finished one-shots and temporary sources cleared.
  void update(double seconds);

 private:
  friend class AudioSource;
  friend class AudioListener;
  void addSource(AudioSource& source);
  void removeSource(AudioSource& source);
  void listenerEnabled(AudioListener& listener);
  void listenerDisabled(AudioListener& listener);

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;  // most recently enabled last
  Vector3 listenerPosition_;
  Quaternion listenerRotation_;
  bool noDeviceNoticed_ = false;
};

}  // namespace engine
