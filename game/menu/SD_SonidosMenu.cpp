/*
 * Plays menu clicks through whichever instance last ran `awake`, so callers need no reference to
 * it.
 */
#include "game/menu/SD_SonidosMenu.h"

CASA_REFLECT(SD_SonidosMenu, "SD_SonidosMenu") {
  t.field("fuente1", &SD_SonidosMenu::fuente1);
  t.field("fuente2", &SD_SonidosMenu::fuente2);
  t.field("seleccionar_1", &SD_SonidosMenu::seleccionar_1);
  t.field("seleccionar_2", &SD_SonidosMenu::seleccionar_2);
  t.field("whoosh", &SD_SonidosMenu::whoosh);
}

void SD_SonidosMenu::awake() { sonidosMenu = this; }

void SD_SonidosMenu::ReproducirSonido(std::shared_ptr<engine::AudioClip> audioClip, float volumen) {
  // An unset `fuente1` also leads to `fuente2`, so one source is enough if it is the second.
  engine::AudioSource* fuente = fuente1 && !fuente1->isPlaying() ? fuente1.get() : fuente2.get();
  if (!fuente) {
    logErrorOnce("fuentes", "field 'fuente1' or 'fuente2' is not set; the click is not played");
    return;
  }
  fuente->clip = std::move(audioClip);
  fuente->volume = volumen;
  fuente->play();
}

// The caller names a clip by its member, such as `&SD_SonidosMenu::whoosh`, and it is read once an
// instance is found.
void SD_SonidosMenu::Reproducir(std::shared_ptr<engine::AudioClip> SD_SonidosMenu::*clip,
                                float volumen) {
  if (SD_SonidosMenu* s = sonidosMenu.get()) s->ReproducirSonido(s->*clip, volumen);
}
