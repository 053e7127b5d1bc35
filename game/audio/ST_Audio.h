#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

// A fixed pool of positional sources for short one-shot sounds. A request finding every source
// busy is dropped: a playing sound is never cut off.
class ST_Audio : public engine::Behaviour {
  CASA_TYPE(ST_Audio, engine::Behaviour)

 public:
  static inline engine::Ref<ST_Audio> audio;
  static constexpr const char* nombreContenedor = "Fuentes de Audio";
  static constexpr const char* nombreFuente = "Fuente de Audio";

  static void Configurar(engine::AudioSource& audioSource);
  void ReproducirAudioEnPosicion(std::shared_ptr<engine::AudioClip> audioClip,
                                 const engine::Vector3& posicion, float volumen,
                                 std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup);

  void awake() override;

 private:
  static constexpr int cantidadFuentes = 10;
  std::vector<engine::Ref<engine::AudioSource>> fuentes;
  engine::Ref<engine::GameObject> contenedorFuentes;
};
