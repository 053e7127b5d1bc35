/*
 * Draws one entry of `canciones` and plays it from `start`; the source and the list are checked
 * first because the draw needs at least one song.
 */
#include "game/audio/MusicaAleatoria.h"

#include "engine/core/log.h"
#include "game/core/ES_Utilidades.h"

CASA_REFLECT(MusicaAleatoria, "MusicaAleatoria") {
  t.field("audioSource", &MusicaAleatoria::audioSource);
  t.field("canciones", &MusicaAleatoria::canciones);
}

void MusicaAleatoria::start() {
  if (!audioSource || canciones.empty()) {
    logError("needs a source and at least one song");
    return;
  }
  audioSource->clip = ES_Utilidades::Random(canciones, random());
  audioSource->play();
}
