#pragma once

#include "engine/core/scene_event.h"
#include "game/interaction/IT_Interactivo.h"

// Used once: raises its event and counts one solved puzzle on the receptors' exit door.
class IE_IntEvent : public IT_Interactivo {
  CASA_TYPE(IE_IntEvent, IT_Interactivo)

 public:
  engine::SceneEvent IEn;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  bool Usado() const { return usado; }

  void update() override { VisibleParaMano = !usado; }

 private:
  bool usado = false;
};
