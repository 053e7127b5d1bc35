#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// The enemy figure in the menu's background room: it alternates two animations (typing, then
// turning round) with their sounds, the first 5 to 8 s after the menu opens and each next one
// 15 to 20 s after the last.
class EN_Menu : public engine::Behaviour {
  CASA_TYPE(EN_Menu, engine::Behaviour)

 public:
  static constexpr const char* triggerUno = "Girar";
  static constexpr const char* triggerDos = "Teclear";

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AudioSource> tecleando;
  engine::Ref<engine::AudioSource> murmullo;

  void ReproducirTrigger();
  void ResetearTriggers();
  void ReactivarAudioSource();
  void DesactivarAudioSource();
  int Fase() const { return fase; }

  void start() override;

 private:
  int fase = 1;
};
