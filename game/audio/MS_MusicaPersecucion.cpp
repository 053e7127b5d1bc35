#include "game/audio/MS_MusicaPersecucion.h"

CASA_REFLECT(MS_MusicaPersecucion, "MS_MusicaPersecucion") {
  t.field("audioSource", &MS_MusicaPersecucion::audioSource);
  t.field("versiones", &MS_MusicaPersecucion::versiones);
  t.field("volumen", &MS_MusicaPersecucion::volumen);
}
