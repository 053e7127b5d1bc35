/*
 * Turns finished web requests into textures, puts them on renderers and words failures for the
 * log. A component waits for its request, asks Textura for the texture and passes that to Poner;
 * when it gets null it calls Informar, which builds its text with Fallo. The helpers share no
 * state, but the request must have finished before they are used.
 */
#include "game/extras/ES_ImagenRemota.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/net/web_address.h"
#include "engine/render/material.h"

std::shared_ptr<engine::Texture> ES_ImagenRemota::Textura(const engine::WebRequest& peticion) {
  if (!peticion.succeeded()) return nullptr;
  const engine::Image& imagen = peticion.image();
  if (imagen.empty()) return nullptr;
  // Pictures come top row first; textures start at the bottom.
  const std::size_t fila = static_cast<std::size_t>(imagen.width) * 4;
  const auto alto = static_cast<std::size_t>(imagen.height);
  // The copy below reads alto rows of fila bytes, so a shorter buffer is turned away first: a
  // picture 2 wide and 3 high needs 8 * 3 = 24 bytes.
  if (imagen.rgba.size() < fila * alto) return nullptr;
  // Row y lands at row alto - 1 - y: of three rows, row 0 goes to row 2, row 1 stays and row 2
  // goes to row 0.
  std::vector<std::uint8_t> volteada(fila * alto);
  for (std::size_t y = 0; y < alto; ++y)
    std::memcpy(volteada.data() + fila * (alto - 1 - y), imagen.rgba.data() + fila * y, fila);
  std::string error;
  return engine::Texture::fromRgba(imagen.width, imagen.height, volteada, error);
}

bool ES_ImagenRemota::Poner(const engine::Ref<engine::Renderer>& renderer,
                            std::shared_ptr<engine::Texture> textura) {
  engine::Renderer* r = renderer.get();
  if (!r || !textura) return false;
  r->material()->setMainTexture(std::move(textura));
  return true;
}

std::string ES_ImagenRemota::Fallo(const engine::WebRequest& peticion) {
  std::string texto = "'" + peticion.url() + "': " + engine::webErrorName(peticion.error());
  if (peticion.statusCode() != 0)
    texto += " (status " + std::to_string(peticion.statusCode()) + ")";
  if (!peticion.errorMessage().empty()) texto += ": " + peticion.errorMessage();
  return texto;
}

bool ES_ImagenRemota::FalloDeRed(const engine::WebRequest& peticion) {
  return peticion.error() == engine::WebError::network;
}

void ES_ImagenRemota::Informar(const engine::Component& quien, const std::string& que,
                               const engine::WebRequest& peticion) {
  std::string porque;
  // A refused address also counts as a network failure, so the address itself is checked again;
  // without that, a mistyped one would be logged as a mere lack of connection.
  const bool sinConexion = FalloDeRed(peticion) && engine::isWebAddress(peticion.url(), porque);
  const std::string texto = que + " " + Fallo(peticion);
  if (sinConexion)
    engine::Log::info(std::string(quien.type().name) + " on '" + quien.gameObject().name +
                      "': " + texto);
  else
    quien.logError(texto);
}
