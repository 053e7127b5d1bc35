/*
 * Routes the hover and click operations through one helper that checks the source and the clip
 * before playing.
 */
#include "game/core/ButtonFX.h"

#include <string>

CASA_REFLECT(ButtonFX, "ButtonFX") {
  t.field("myFx", &ButtonFX::myFx);
  t.field("hoverFx", &ButtonFX::hoverFx);
  t.field("clickFx", &ButtonFX::clickFx);
  t.op("HoverSound", &ButtonFX::HoverSound);
  t.op("ClickSound", &ButtonFX::ClickSound);
}

void ButtonFX::Reproducir(const std::shared_ptr<engine::AudioClip>& clip, const char* campo) const {
  if (!myFx || !clip) {
    // `campo` is passed as the key and also names the field in the message, so hover and click
    // faults are reported separately.
    logErrorOnce(campo, std::string("'myFx' or '") + campo + "' is not set; no sound plays");
    return;
  }
  myFx->playOneShot(clip);
}

void ButtonFX::HoverSound() { Reproducir(hoverFx, "hoverFx"); }
void ButtonFX::ClickSound() { Reproducir(clickFx, "clickFx"); }
