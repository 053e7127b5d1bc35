#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/mesh_renderer.h"

class IT_Recogible;

// A highlight that stays in its item's hierarchy and only shows and hides: hidden from its
// activation until the item's first release, then hidden in the hand and shown when let go.
class IT_Remarcar_Zunto : public engine::Behaviour {
  CASA_TYPE(IT_Remarcar_Zunto, engine::Behaviour)

 public:
  void Activar();
  void Recodigo() { mostrar = false; }
  void Soltado() { mostrar = true; }

  void awake() override;
  // The item passes through the inactive arm when picked up, which ends the routine.
  void onEnable() override;

 private:
  engine::Routine Posicionar();

  engine::Ref<IT_Recogible> recogible;
  engine::Ref<engine::MeshRenderer> malla;
  bool mostrar = false;
  bool activado = false;
  engine::RoutineHandle rutina;
};
