#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

// Plays four clips in step with four animation states of its object, over and over.
class ST_SonidoPorEstado : public engine::Behaviour {
  CASA_TYPE(ST_SonidoPorEstado, engine::Behaviour)

 public:
  // Steps 0 and 1 match the current state, steps 2 and 3 the state being entered.
  std::array<std::string, 4> estados;

  engine::Routine SiguientePaso();
  int Paso() const { return paso; }

  void awake() override;
  void start() override;

 private:
  engine::Routine RutinaSonidos();
  void Sonar(std::size_t indice);

  std::vector<std::shared_ptr<engine::AudioClip>> sounds;
  engine::Ref<engine::AudioSource> fuenteAudio;
  int paso = 0;
};
