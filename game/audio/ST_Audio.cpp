/*
 * Builds ten 3D sources under one container object in `awake` and lends the first idle one to each
 * request. `ReproducirAudioEnPosicion` rewrites clip, position, volume, loop and mixer group
 * before playing, so none of these carries over from the previous sound. A source is free again as
 * soon as `isPlaying` turns false; nobody has to hand it back.
 */
#include "game/audio/ST_Audio.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

CASA_REFLECT(ST_Audio, "ST_Audio") {}

void ST_Audio::awake() {
  audio = this;
  engine::GameObject& contenedor = world().createObject(nombreContenedor);
  contenedorFuentes = &contenedor;
  fuentes.clear();
  for (int i = 0; i < cantidadFuentes; ++i) {
    engine::GameObject& objeto = world().createObject(nombreFuente);
    objeto.transform().setParent(&contenedor.transform());
    auto& fuente = objeto.addComponent<engine::AudioSource>();
    fuente.playOnAwake = false;
    Configurar(fuente);
    fuentes.emplace_back(&fuente);
  }
}

void ST_Audio::Configurar(engine::AudioSource& audioSource) {
  audioSource.spatialBlend = 1;
  audioSource.rolloffMode = engine::AudioRolloffMode::linear;
  audioSource.minDistance = 0;
  audioSource.maxDistance = 7;
}

void ST_Audio::ReproducirAudioEnPosicion(std::shared_ptr<engine::AudioClip> audioClip,
                                         const engine::Vector3& posicion, float volumen,
                                         std::shared_ptr<engine::AudioMixerGroup> audioMixerGroup) {
  if (!audioClip) {
    logError("asked to play no clip");
    return;
  }
  for (const auto& ref : fuentes) {
    engine::AudioSource* fuente = ref.get();
    // A source destroyed since `awake` leaves an empty reference, which is passed over like a busy
    // one.
    if (!fuente || fuente->isPlaying()) continue;
    // Moving inside the loop is fine because this pass ends in a return, so the arguments are used
    // at most once.
    fuente->clip = std::move(audioClip);
    fuente->transform().setPosition(posicion);
    fuente->volume = volumen;
    fuente->loop = false;
    fuente->outputAudioMixerGroup = std::move(audioMixerGroup);
    fuente->play();
    return;
  }
}
