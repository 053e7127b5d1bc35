#include "game/menu/UI_Ver_Comic.h"

#include "engine/audio/audio_mixer.h"
#include "engine/input/input.h"
#include "game/menu/SD_SonidosMenu.h"
#include "game/menu/UI_Diapositivas.h"

CASA_REFLECT(UI_Ver_Comic, "UI_Ver_Comic") {
  t.field("canvasComic", &UI_Ver_Comic::canvasComic);
  t.field("canvasMenu", &UI_Ver_Comic::canvasMenu);
  t.field("diapositivas", &UI_Ver_Comic::diapositivas);
  t.field("musicaComic", &UI_Ver_Comic::musicaComic);
  t.field("audioMixerGroup", &UI_Ver_Comic::audioMixerGroup);
  t.op("Activar_Comic", &UI_Ver_Comic::Activar_Comic);
  t.op("Desactivar_Comic", &UI_Ver_Comic::Desactivar_Comic);
  // After the shows, so that the start step stops the show that its own start step began.
  t.executionOrder(10);
}

void UI_Ver_Comic::start() {
  if (!diapositivas) {
    logError("field 'diapositivas' is not set; the button opens an empty viewer");
    return;
  }
  diapositivas->comic_Cerro += [self = engine::Ref<UI_Ver_Comic>(this)] {
    if (self) self->Desactivar_Comic();
  };
  diapositivas->detectarToques = false;
  // The show started on its own at load; behind the closed viewer it would later close the
  // viewer again and reset the menu's sound and canvas under the player.
  diapositivas->Detener();
}

void UI_Ver_Comic::onPointerClick(const engine::PointerEventData&) { Activar_Comic(); }

void UI_Ver_Comic::VolumenMenu(float decibelios) {
  if (audioMixerGroup) audioMixerGroup->audioMixer().setFloat(parametroMenu, decibelios);
}

void UI_Ver_Comic::Activar_Comic() {
  if (canvasComic) canvasComic->setEnabled(true);
  if (canvasMenu) canvasMenu->setEnabled(false);
  if (musicaComic) musicaComic->play();
  VolumenMenu(-80);
  if (diapositivas) {
    diapositivas->Reiniciar();
    diapositivas->detectarToques = true;
  }
  SD_SonidosMenu::Reproducir(&SD_SonidosMenu::seleccionar_2, 0.8f);
  comicAbierto = true;
}

void UI_Ver_Comic::Desactivar_Comic() {
  if (canvasMenu) canvasMenu->setEnabled(true);
  if (canvasComic) canvasComic->setEnabled(false);
  if (musicaComic) musicaComic->stop();
  VolumenMenu(-10);
  if (diapositivas) {
    diapositivas->detectarToques = false;
    diapositivas->Detener();
  }
  comicAbierto = false;
}

void UI_Ver_Comic::update() {
  if (comicAbierto && engine::Input::of(world()).backPressed()) Desactivar_Comic();
}
