/*
 * Runs two-step downloads as routines: first the document of addresses, then the picture that one
 * of its members points to, which ends up on a renderer. At start, GetData and GetImage serve
 * myRenderer, with NoConnect as the fallback when the connection fails. The three operations on
 * request share GetDataArrancador and GetImageS and differ in the Data member and the renderer
 * they pass. Nothing is kept between runs, so each one fetches the document again.
 */
#include "game/extras/DemoNetwork.h"

#include "engine/net/web_request.h"
#include "game/extras/ES_ImagenRemota.h"
#include "game/extras/ES_Leyenda.h"

CASA_REFLECT(DemoNetwork, "DemoNetwork") {
  t.field("myRenderer", &DemoNetwork::myRenderer);
  t.field("myRendererS", &DemoNetwork::myRendererS);
  t.field("myRendererThird", &DemoNetwork::myRendererThird);
  t.field("myRendererFourth", &DemoNetwork::myRendererFourth);
  t.field("myRendererTest", &DemoNetwork::myRendererTest);
  t.field("NoConnect", &DemoNetwork::NoConnect);
  t.field("OnError", &DemoNetwork::OnError);
  t.field("ErrorBad", &DemoNetwork::ErrorBad);
  t.field("urlDatos", &DemoNetwork::urlDatos);
  t.op("SartStrimer", &DemoNetwork::SartStrimer);
  t.op("SartThird", &DemoNetwork::SartThird);
  t.op("SartFourth", &DemoNetwork::SartFourth);
}

void DemoNetwork::start() { startRoutine(GetData(urlDatos)); }

void DemoNetwork::SartStrimer() {
  // The member pointer selects the address in the record; the text beside it names that member in
  // the log.
  startRoutine(GetDataArrancador(urlDatos, &Data::ImageURLS, "ImageURLS", myRendererS));
}

void DemoNetwork::SartThird() {
  const auto& renderer = myRendererThird ? myRendererThird : myRendererS;
  startRoutine(GetDataArrancador(urlDatos, &Data::ImageURLThird, "ImageURLThird", renderer));
}

void DemoNetwork::SartFourth() {
  const auto& renderer = myRendererFourth ? myRendererFourth : myRendererS;
  startRoutine(GetDataArrancador(urlDatos, &Data::ImageURLFourth, "ImageURLFourth", renderer));
}

engine::Routine DemoNetwork::GetData(std::string url) {
  Data datos;
  {
    // The inner block ends this handle's life before the picture download begins; datos stands
    // outside it because its address is still needed.
    const auto peticion = engine::WebRequest::getText(world(), url, this);
    co_await peticion;
    if (!peticion->succeeded()) {
      ES_ImagenRemota::Informar(*this, "the picture document", *peticion);
      // Only a connection failure brings the fallback picture; after any other failure the
      // renderer keeps what it shows.
      if (ES_ImagenRemota::FalloDeRed(*peticion)) ES_ImagenRemota::Poner(myRenderer, NoConnect);
      co_return;
    }
    std::string error;
    if (!peticion->readJson(datos, error)) {
      logError("the picture document '" + url + "' is not valid: " + error);
      co_return;
    }
  }
  co_await GetImage(datos.ImageURL);
}

engine::Routine DemoNetwork::GetImage(std::string url) {
  const auto peticion = engine::WebRequest::getPicture(world(), url, this);
  co_await peticion;
  if (auto textura = ES_ImagenRemota::Textura(*peticion)) {
    ES_ImagenRemota::Poner(myRenderer, std::move(textura));
    co_return;
  }
  ES_ImagenRemota::Informar(*this, "the start picture", *peticion);
  if (ES_ImagenRemota::FalloDeRed(*peticion)) ES_ImagenRemota::Poner(myRenderer, NoConnect);
}

// The strings and the renderer ref are taken by value because the routine goes on after its caller
// has returned, when references to the caller's locals would dangle. nombre can be a bare pointer
// since the callers pass string literals.
engine::Routine DemoNetwork::GetDataArrancador(std::string url, MiembroDatos miembro,
                                               const char* nombre,
                                               engine::Ref<engine::Renderer> renderer) {
  Data datos;
  {
    const auto peticion = engine::WebRequest::getText(world(), url, this);
    co_await peticion;
    if (!peticion->succeeded()) {
      ES_ImagenRemota::Informar(*this, "the picture document", *peticion);
      AvisarArrancador();
      co_return;
    }
    std::string error;
    if (!peticion->readJson(datos, error)) {
      logError("the picture document '" + url + "' is not valid: " + error);
      AvisarArrancador();
      co_return;
    }
  }
  // For SartStrimer, miembro is &Data::ImageURLS, so this reads datos.ImageURLS. An empty string
  // counts as no address and is reported under nombre.
  const std::string direccion = datos.*miembro;
  if (direccion.empty()) {
    logError("the picture document '" + url + "' gives no " + nombre);
    AvisarArrancador();
    co_return;
  }
  co_await GetImageS(direccion, renderer);
}

engine::Routine DemoNetwork::GetImageS(std::string url, engine::Ref<engine::Renderer> renderer) {
  const auto peticion = engine::WebRequest::getPicture(world(), url, this);
  co_await peticion;
  if (auto textura = ES_ImagenRemota::Textura(*peticion)) {
    ES_ImagenRemota::Poner(renderer, std::move(textura));
    co_return;
  }
  // A failed picture is only logged; the caption and ErrorBad answer failures of the document
  // step.
  ES_ImagenRemota::Informar(*this, "the picture", *peticion);
}

void DemoNetwork::AvisarArrancador() {
  // The result is not checked, so ErrorBad is raised even in a scene with no HUD caption.
  ES_Leyenda::Observar(*this, OnError);
  ErrorBad.invoke();
}
