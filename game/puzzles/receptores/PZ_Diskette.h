#pragma once

#include "engine/core/scene_event.h"
#include "game/interaction/IT_Recogible.h"

// The diskette: an item whose event fires on every action that reaches it.
class PZ_Diskette : public IT_Recogible {
  CASA_TYPE(PZ_Diskette, IT_Recogible)

 public:
  engine::SceneEvent eventForInteraction;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void onEnable() override { VisibleParaMano = true; }
};
