#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class BoxCollider;
class GameObject;
class Rigidbody;
}  // namespace engine

// A vent grille: each push moves it a little; the push after the fifth knocks it off.
class CD_Conducto : public IT_Interactivo {
  CASA_TYPE(CD_Conducto, IT_Interactivo)

 public:
  static constexpr int golpesNecesarios = 5;
  static constexpr float retardoColision = 0.3f;

  engine::Ref<engine::GameObject> colliderFisico;
  engine::Ref<engine::Rigidbody> rigibody;
  engine::Vector3 cambioPosicion;
  engine::Ref<engine::BoxCollider> boxCollider;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void AlColisionar();
  bool Abierto() const { return abierto; }
  int Golpes() const { return golpes; }

  void update() override;

 private:
  void Caer();

  int golpes = 0;
  bool abierto = false;
};
