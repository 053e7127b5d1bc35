#pragma once

#include <memory>

#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

// The handlers that the normal ending's cut-scene calls, in the order of its story; the only
// timing they fix is the return to the menu 5 s after the end card.
class FL_Final_Normal : public engine::Behaviour {
  CASA_TYPE(FL_Final_Normal, engine::Behaviour)

 public:
  // The exposed parameter of `audioMixer`'s mixer that the escape silences.
  static constexpr const char* parametroEscape = "MusicVolume";
  static constexpr float esperaMenu = 5.0f;

  engine::Ref<engine::Camera> camara;
  engine::Ref<engine::AudioSource> vidrioRompiendose;
  engine::Ref<engine::AudioSource> corriendoConcreto;
  engine::Ref<engine::AudioSource> boom;
  engine::Ref<engine::AudioSource> boomInstantaneo;
  engine::Ref<engine::AudioSource> vozFinal;
  engine::Ref<engine::AudioSource> suspenso;
  std::shared_ptr<engine::AudioMixerGroup> audioMixer;
  engine::Ref<engine::GameObject> enemigo;
  engine::Ref<engine::GameObject> ventanaSana;
  engine::Ref<engine::GameObject> ventanaRota;
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::Transform> puerta;

  void ReproducirSuspenso();
  void Escapar();
  void CambiarToma();
  void ReproducirCorriendoConcreto();
  void Boom();
  void ActivarCanvas();
  void ReproducirVozFinal();
  bool DesvaneciendoCorriendo() const { return desvanecerCorriendo; }

  void update() override;

 private:
  void RedireccionarEscenaMenu();
  static void Reproducir(const engine::Ref<engine::AudioSource>& fuente);
  static void Mostrar(const engine::Ref<engine::GameObject>& objeto, bool mostrar);

  bool desvanecerCorriendo = false;
};
