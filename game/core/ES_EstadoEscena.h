#pragma once

#include <memory>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

// The state of one level: the cameras and listener the player uses, the level's mixer groups
// and the lives counter.
class ES_EstadoEscena : public engine::Behaviour {
  CASA_TYPE(ES_EstadoEscena, engine::Behaviour)

 public:
  // The current level's instance.
  static inline engine::Ref<ES_EstadoEscena> estadoEscena;

  engine::Ref<engine::Camera> camaraPrincipal;
  engine::Ref<engine::Camera> camaraJugador;
  engine::Ref<engine::AudioListener> audioListenerJugador;
  std::shared_ptr<engine::AudioMixerGroup> audioGlobal;
  std::shared_ptr<engine::AudioMixerGroup> audioJugador;
  int vidasLimite = 0;
  // Counts down by one per catch.
  int vidas = 3;

  bool SinVidas() const { return vidas == vidasLimite; }
  void SumarVida() { --vidas; }
  int Vidas() const { return vidas; }
  void RestarVida() { ++vidas; }

  void awake() override;
};
