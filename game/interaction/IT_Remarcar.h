#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
class Transform;
}
class IT_Recogible;

// A highlight that leaves its item's hierarchy and follows the item (or another model) every
// frame, hidden while the item is in the hand. Scene data calls Activar.
class IT_Remarcar : public engine::Behaviour {
  CASA_TYPE(IT_Remarcar, engine::Behaviour)

 public:
  engine::Ref<engine::Transform> modeloDistinto;

  void Activar();
  void Estado(bool estado);
  void Desactivar() { Estado(false); }
  void Recodigo() { Estado(false); }
  void Soltado() { Estado(true); }

  void awake() override;

 private:
  engine::Routine Seguir();

  engine::Ref<IT_Recogible> recogible;
  engine::Ref<engine::MeshRenderer> malla;
  engine::Ref<engine::Transform> objetivo;
};
