#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// Hover and click sounds for menu controls, bound to their pointer events.
class ButtonFX : public engine::Behaviour {
  CASA_TYPE(ButtonFX, engine::Behaviour)

 public:
  engine::Ref<engine::AudioSource> myFx;
  std::shared_ptr<engine::AudioClip> hoverFx;
  std::shared_ptr<engine::AudioClip> clickFx;

  void HoverSound();
  void ClickSound();

 private:
  void Reproducir(const std::shared_ptr<engine::AudioClip>& clip, const char* campo) const;
};
