#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"

// Debug tool: each frame renders `camara` a second time into a screen-sized texture shown on
// `imagen`, and copies that image into a capture texture. One capture texture is reused, and
// the render texture goes back to the pool at the end of the frame, so memory stays bounded.
class ST_Capturador : public engine::Behaviour {
  CASA_TYPE(ST_Capturador, engine::Behaviour)

 public:
  engine::Ref<engine::Camera> camara;
  engine::Ref<engine::RawImage> imagen;

  void awake() override;
  void update() override;
  void onDisable() override { Liberar(); }
  void onDestroy() override { Liberar(); }

  // Scratch: what the last frame captured.
  const engine::Texture* Captura() const { return captura.get(); }

 private:
  engine::Routine AlFinalDelCuadro();
  void Liberar();

  int ancho = 0;
  int alto = 0;
  std::shared_ptr<engine::Texture> captura;
  std::shared_ptr<engine::RenderTexture> pendiente;  // back to the pool at the end of the frame
};
