#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

// Muffles a set of sources while the straight line from them to the player is blocked, and
// puts their volumes back when switched off.
class ST_AudioHD : public engine::Behaviour {
  CASA_TYPE(ST_AudioHD, engine::Behaviour)

 public:
  std::vector<engine::Ref<engine::AudioSource>> audioSources;
  engine::Ref<engine::Transform> jugador;
  int layer = 0;  // mask of what blocks sound

  void Inicializar();
  // True when the line to the player is blocked (despite the name).
  bool CaminoLibre() const;
  engine::Routine RegularSonido();

  void onEnable() override;
  void onDisable() override;

 private:
  static constexpr float factorOclusion = 0.5f;
  static constexpr float rapidez = 5.0f;
  std::vector<float> volumenesOriginales;
};
