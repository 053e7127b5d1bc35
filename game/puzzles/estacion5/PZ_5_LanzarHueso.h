#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"

// On a shootable bone of the enemy's ragdoll: a hit jerks the bone away along the shot line by
// a spring on an anchor behind it (or at the wall behind it), released a moment later.
class PZ_5_LanzarHueso : public engine::Behaviour {
  CASA_TYPE(PZ_5_LanzarHueso, engine::Behaviour)

 public:
  static constexpr float alcance = 100.0f;
  static constexpr float fuerzaResorte = 750.0f;
  static constexpr float segundosTirando = 0.1f;
  static constexpr const char* operacionDesenganchar = "Desenganchar";

  // `fuerza` is how far behind the hit point the anchor may go.
  void Disparar(const engine::Vector3& origen, const engine::Vector3& direccion, float fuerza,
                const engine::Vector3& posicion_hueso);
  void Desenganchar();

  // The anchor's spring, from the first pull on; none before.
  engine::SpringJoint* Resorte() const { return resorte.get(); }

 protected:
  void awake() override;

 private:
  engine::SpringJoint& CrearResorte();

  engine::Ref<engine::Rigidbody> rigidbodyHueso;
  engine::Ref<engine::SpringJoint> resorte;
  std::string nombreAncla = "Ancla Hueso";
};
