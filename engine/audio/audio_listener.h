#pragma once

#include "engine/core/behaviour.h"

namespace engine {

class AudioSystem;

// The ears of the scene. The most recently enabled active listener hears; with none, the last
// pose heard is kept.
class AudioListener : public Behaviour {
  CASA_TYPE(AudioListener, Behaviour)

 public:
  ~AudioListener() override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class AudioSystem;
  AudioSystem* system_ = nullptr;
};

}  // namespace engine
