/*
 * Downloads one picture at start and puts it on thisRendrer; if no texture comes of it, the
 * failure is logged, then shown and signalled.
 */
#include "game/extras/SpecialEasterEgg.h"

#include "engine/net/web_request.h"
#include "game/extras/ES_ImagenRemota.h"
#include "game/extras/ES_Leyenda.h"

CASA_REFLECT(SpecialEasterEgg, "SpecialEasterEgg") {
  t.field("URL", &SpecialEasterEgg::URL);
  t.field("thisRendrer", &SpecialEasterEgg::thisRendrer);
  t.field("ErrorInfo", &SpecialEasterEgg::ErrorInfo);
  t.field("ErrorBad", &SpecialEasterEgg::ErrorBad);
}

void SpecialEasterEgg::start() { startRoutine(LoadImgCoroutine()); }

engine::Routine SpecialEasterEgg::LoadImgCoroutine() {
  const auto peticion = engine::WebRequest::getPicture(world(), URL, this);
  co_await peticion;
  if (auto textura = ES_ImagenRemota::Textura(*peticion)) {
    ES_ImagenRemota::Poner(thisRendrer, std::move(textura));
    co_return;
  }
  ES_ImagenRemota::Informar(*this, "the easter-egg picture", *peticion);
  // The result is not checked, so ErrorBad follows whether or not the scene has a caption to show.
  ES_Leyenda::Observar(*this, ErrorInfo);
  ErrorBad.invoke();
}
