#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/net/web_request.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

// Shared steps of the components that show remote pictures. Every answer is treated as
// hostile: only a decoded picture within the engine's caps is ever shown.
class ES_ImagenRemota {
 public:
  // The picture of a finished request as a texture; null unless the request succeeded.
  static std::shared_ptr<engine::Texture> Textura(const engine::WebRequest& peticion);
  // Puts the texture as the main texture of the renderer's own material; false when the
  // renderer is gone or there is no texture.
  static bool Poner(const engine::Ref<engine::Renderer>& renderer,
                    std::shared_ptr<engine::Texture> textura);
  // "<address>: <what went wrong>", for the log.
  static std::string Fallo(const engine::WebRequest& peticion);
  // Logs a failed request for `quien`: no connection is what a phone meets offline and goes to
  // the message log; a refused address or an answer that is no good is an error.
  static void Informar(const engine::Component& quien, const std::string& que,
                       const engine::WebRequest& peticion);
  // A failure of the connection itself (no connection, no answer, a refused address), as
  // opposed to an answer that is no good.
  static bool FalloDeRed(const engine::WebRequest& peticion);
};
