#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// The chase theme: the versions and the source they play on. The enemy's voices ease
// `volumen`; each frame it becomes the source's volume.
class MS_MusicaPersecucion : public engine::Behaviour {
  CASA_TYPE(MS_MusicaPersecucion, engine::Behaviour)

 public:
  static constexpr float volumenAudible = 0.1f;

  engine::Ref<engine::AudioSource> audioSource;
  std::vector<std::shared_ptr<engine::AudioClip>> versiones;
  float volumen = 0;

  // The next version, unless the theme is still audible.
  void CambiarDeAudio();
  void Detener();
  void Reproducir();
  int VersionActual() const { return versionActual; }

  void start() override;
  void update() override;

 private:
  int versionActual = 0;
};
