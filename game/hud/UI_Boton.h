#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "game/interaction/TipoAccion.h"

// An on-screen action button: sends its action through the router on the press and again on
// the release. A button that shows only for its object runs its show test each frame in
// `update` and hands the answer to Mostrar; a hidden image takes no pointer.
class UI_Boton : public engine::Behaviour,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler {
  CASA_TYPE(UI_Boton, engine::Behaviour)

 public:
  TipoAccion accion = TipoAccion::Recoger;

  void Click(bool seSolto);

  void onPointerDown(const engine::PointerEventData& data) override;
  void onPointerUp(const engine::PointerEventData& data) override;
  void awake() override;

  int Presionando() const { return _presionando; }

 protected:
  // Shows or hides the own image, its pointer-hit test with it.
  void Mostrar(bool estado);

  engine::Ref<engine::Image> imagen;
  int _presionando = 0;  // 1 after a press, -1 after a release
};
