#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// An advert notice: off for good when adverts are removed; otherwise, on the difficulty
// Fantasma, its animation plays 4 s after the start and replays on a timer.
class AnunciosAviso : public engine::Behaviour {
  CASA_TYPE(AnunciosAviso, engine::Behaviour)

 public:
  static constexpr double esperaInicial = 4;
  static constexpr double tiempoReinicio = 50;
  static constexpr double tiempoVuelta = 90;

  engine::Ref<engine::Animator> anuncioAviso;
  std::string estadoInicio = "Inicio";

  void start() override;

 private:
  engine::Routine ControlarAnuncioAviso();
  void Reproducir();
};
