/*
 * Copies `volumen` onto the audio source in every `update` and steps through the theme's versions
 * on request. `CambiarDeAudio` tests the source's own volume, so a `volumen` changed since the
 * last `update` does not count yet. Without a source the operations do nothing.
 */
#include "game/audio/MS_MusicaPersecucion.h"

CASA_REFLECT(MS_MusicaPersecucion, "MS_MusicaPersecucion") {
  t.field("audioSource", &MS_MusicaPersecucion::audioSource);
  t.field("versiones", &MS_MusicaPersecucion::versiones);
  t.field("volumen", &MS_MusicaPersecucion::volumen);
  t.op("CambiarDeAudio", &MS_MusicaPersecucion::CambiarDeAudio);
  t.op("Detener", &MS_MusicaPersecucion::Detener);
  t.op("Reproducir", &MS_MusicaPersecucion::Reproducir);
}

void MS_MusicaPersecucion::start() {
  if (!audioSource) logError("field 'audioSource' is not set");
  if (versiones.empty()) logError("field 'versiones' is empty; the theme never changes");
}

void MS_MusicaPersecucion::update() {
  if (engine::AudioSource* fuente = audioSource.get()) fuente->volume = volumen;
}

void MS_MusicaPersecucion::CambiarDeAudio() {
  engine::AudioSource* fuente = audioSource.get();
  if (!fuente || fuente->volume > volumenAudible || versiones.empty()) return;
  const int cantidad = static_cast<int>(versiones.size());
  // Wraps to 0 after the last entry: with three versions the index runs 0, 1, 2, 0. It starts at
  // 0, so the first change plays entry 1 when there are two or more.
  versionActual = versionActual + 1 >= cantidad ? 0 : versionActual + 1;
  fuente->clip = versiones[static_cast<std::size_t>(versionActual)];
  fuente->play();
}

void MS_MusicaPersecucion::Detener() {
  if (engine::AudioSource* fuente = audioSource.get()) fuente->stop();
}

void MS_MusicaPersecucion::Reproducir() {
  if (engine::AudioSource* fuente = audioSource.get()) fuente->play();
}
