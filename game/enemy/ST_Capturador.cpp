/*
 * Renders the camera an extra time per frame into a pooled texture, shows it and copies it to a
 * texture that is kept. The pooled one is held in pendiente until Liberar returns it.
 */
#include "game/enemy/ST_Capturador.h"

#include <utility>

#include "engine/render/render_system.h"
#include "engine/render/screen.h"

CASA_REFLECT(ST_Capturador, "ST_Capturador") {
  t.field("camara", &ST_Capturador::camara);
  t.field("imagen", &ST_Capturador::imagen);
}

void ST_Capturador::awake() {
  const engine::Screen& pantalla = engine::Screen::of(world());
  ancho = pantalla.width();
  alto = pantalla.height();
}

void ST_Capturador::update() {
  engine::Camera* c = camara.get();
  if (!c) {
    logErrorOnce("camara", "'camara' is not set; nothing is captured");
    return;
  }
  // Returns a texture still held from an earlier frame before pendiente is overwritten.
  Liberar();
  auto textura = engine::RenderTexture::getTemporary(ancho, alto, 0);
  if (!captura) captura = std::make_shared<engine::Texture>(ancho, alto);
  // The camera's own target is set aside for the extra render and put back below.
  auto propia = std::exchange(c->targetTexture, textura);
  auto& render = engine::RenderSystem::of(world());
  render.renderOnce(*c);
  if (engine::RawImage* i = imagen.get()) i->texture = textura;
  render.readPixels(*textura, *captura);
  c->targetTexture = std::move(propia);
  pendiente = std::move(textura);
  startRoutine(AlFinalDelCuadro());
}

engine::Routine ST_Capturador::AlFinalDelCuadro() {
  co_await engine::wait::endOfFrame();
  Liberar();
}

// Emptying pendiente as it is released makes a second call do nothing.
void ST_Capturador::Liberar() {
  if (pendiente) engine::RenderTexture::releaseTemporary(std::exchange(pendiente, nullptr));
}
