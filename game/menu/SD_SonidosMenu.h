#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// The menu's click sounds, alternating on two sources so that a quick second click does not
// cut the first one off.
class SD_SonidosMenu : public engine::Behaviour {
  CASA_TYPE(SD_SonidosMenu, engine::Behaviour)

 public:
  // The current menu scene's instance; the next menu's overwrites it.
  static inline engine::Ref<SD_SonidosMenu> sonidosMenu;

  engine::Ref<engine::AudioSource> fuente1;
  engine::Ref<engine::AudioSource> fuente2;
  std::shared_ptr<engine::AudioClip> seleccionar_1;
  std::shared_ptr<engine::AudioClip> seleccionar_2;
  std::shared_ptr<engine::AudioClip> whoosh;

  // `fuente1` unless it is playing, else `fuente2` (cutting off what it plays).
  void ReproducirSonido(std::shared_ptr<engine::AudioClip> audioClip, float volumen);
  // Through the current instance; nothing when no menu scene has one.
  static void Reproducir(std::shared_ptr<engine::AudioClip> SD_SonidosMenu::*clip, float volumen);

  void awake() override;
};
