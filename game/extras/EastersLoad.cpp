/*
 * Downloads one picture in a routine begun at start and puts it on thisRenderer by way of the
 * shared picture helpers.
 */
#include "game/extras/EastersLoad.h"

#include "engine/net/web_request.h"
#include "game/extras/ES_ImagenRemota.h"

CASA_REFLECT(EastersLoad, "EastersLoad") {
  t.field("URL", &EastersLoad::URL);
  t.field("thisRenderer", &EastersLoad::thisRenderer);
  t.field("NoConnect", &EastersLoad::NoConnect);
}

void EastersLoad::start() { startRoutine(LoadImgCoroutine()); }

engine::Routine EastersLoad::LoadImgCoroutine() {
  const auto peticion = engine::WebRequest::getPicture(world(), URL, this);
  co_await peticion;
  if (auto textura = ES_ImagenRemota::Textura(*peticion)) {
    ES_ImagenRemota::Poner(thisRenderer, std::move(textura));
    co_return;
  }
  ES_ImagenRemota::Informar(*this, "the easter-egg picture", *peticion);
  // NoConnect stands in for connection failures only; after any other failure the renderer keeps
  // its present texture.
  if (ES_ImagenRemota::FalloDeRed(*peticion)) ES_ImagenRemota::Poner(thisRenderer, NoConnect);
}
