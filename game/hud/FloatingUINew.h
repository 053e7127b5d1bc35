#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"

// A hint icon on the HUD over this object, shown while the player is within a distance band
// of it and in clear sight.
class FloatingUINew : public engine::Behaviour {
  CASA_TYPE(FloatingUINew, engine::Behaviour)

 public:
  static constexpr float distanciaMinima = 0.2f;

  engine::Ref<engine::Image> plantillaUI;
  engine::Ref<engine::Image> uiUse;
  float d1 = 0;
  float d2 = 0;
  float d3 = 0;
  bool Ready = true;
  bool noHand = true;
  engine::Ref<engine::Renderer> ObjItem;
  bool MyRenderer = false;
  engine::Ref<engine::Transform> origin;
  engine::Ref<engine::GameObject> canvass;
  float distanciaMaxima = 0;
  engine::Ref<engine::GameObject> MainCamera;
  int layerMask = 0;
  std::string etiquetaCanvas = "Canvas";

  void enableImage();
  void disableImage();
  void ActualizarVision(engine::Transform& transform);

  void start() override;
  void update() override;
  void onDisable() override;
  void onDestroy() override;
  void onBecameVisible() override;
  void onBecameInvisible() override;

 private:
  void Colocar();
  void Comprobar();
  void Mostrar(bool visible);

  engine::Ref<engine::GameObject> referenciaDistancia;
  float distanciaVista = 0;  // kept for debugging only
};
