/*
 * Ties a listener to its world's audio system: enabling looks the system up and registers, while
 * disabling and destruction both report it gone.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

namespace engine {

CASA_REFLECT(AudioListener, "AudioListener") {}

AudioListener::~AudioListener() {
  if (system_) system_->listenerDisabled(*this);
}

void AudioListener::onEnable() {
  system_ = &AudioSystem::of(world());
  system_->listenerEnabled(*this);
}

void AudioListener::onDisable() {
  if (system_) system_->listenerDisabled(*this);
}

}  // namespace engine
