#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/extras/Data.h"

// Fetches the remote document of picture addresses and shows its pictures: the start picture
// at its start, with a fallback when there is no connection, and three more on request.
class DemoNetwork : public engine::Behaviour {
  CASA_TYPE(DemoNetwork, engine::Behaviour)

 public:
  engine::Ref<engine::Renderer> myRenderer;
  engine::Ref<engine::Renderer> myRendererS;
  // When set, the third and fourth pictures go here instead of myRendererS.
  engine::Ref<engine::Renderer> myRendererThird;
  engine::Ref<engine::Renderer> myRendererFourth;
  engine::Ref<engine::Renderer> myRendererTest;
  std::shared_ptr<engine::Texture> NoConnect;
  std::string OnError;
  engine::SceneEvent ErrorBad;
  std::string urlDatos = "https://casa-juego.example/extras/imagenes.json";

  void start() override;
  void SartStrimer();
  void SartThird();
  void SartFourth();

 private:
  using MiembroDatos = std::string Data::*;

  engine::Routine GetData(std::string url);
  engine::Routine GetImage(std::string url);
  engine::Routine GetDataArrancador(std::string url, MiembroDatos miembro, const char* nombre,
                                    engine::Ref<engine::Renderer> renderer);
  engine::Routine GetImageS(std::string url, engine::Ref<engine::Renderer> renderer);
  void AvisarArrancador();
};
