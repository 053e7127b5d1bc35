#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/interaction/IT_PuertaBase.h"

namespace engine {
class NavMeshObstacle;
}  // namespace engine

// The door kinds whose own object turns about one local axis, by code or by an animator: the
// open angle, the closed pose taken at start, the solid test on that axis and the navigation
// obstacle that an unlock switches off.
class IT_PuertaConEje : public IT_PuertaBase {
  CASA_TYPE(IT_PuertaConEje, IT_PuertaBase)

 public:
  CASA_NESTED_ENUM(Eje, X = 0, Y = 1, Z = 2)

  Eje eje = Eje::Y;
  float grados = 0;
  engine::Ref<engine::NavMeshObstacle> navMeshObstacle;

  engine::Vector3 ObtenerRotacion() const;

  void awake() override;
  void start() override;

 protected:
  using IT_PuertaBase::IT_PuertaBase;

  bool HojaCerrada() const override;
  void Desbloquear() override;
  // Eases the leaf toward the pose of its state; `duracion` seconds after `inicio` it is there.
  void GirarHoja(double inicio, float duracion);

 private:
  engine::Vector3 rotacionCerrada;
};
