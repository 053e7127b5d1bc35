#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

namespace engine {
class Animator;
}

// The claw of the claw machine: senses the prize in its trigger, grabs it, lets it fall over the
// chute and, half a second later, puts it outside the glass as a pick-up.
class PZ_3_Gancho : public engine::Behaviour {
  CASA_TYPE(PZ_3_Gancho, engine::Behaviour)

 public:
  static constexpr float retardoLiberar = 0.5f;

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> posicionExpulsion;
  engine::Vector3 fuerzaExpulsion;
  // The open trigger shares its name with the menu chest's.
  std::string triggerAbrir = "Abrir";
  std::string triggerCerrar = "Cerrar";

  void CerrarGancho();
  void IntentarRecoger();
  void Soltar();
  void Liberar();

  bool Sujetando() const { return sujetando; }
  bool ObjetoDentro() const { return objetoDentro; }
  engine::Transform* ObjetoAtrapable() const { return objetoAtrapable.get(); }

  void start() override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  void Disparar(const std::string& trigger);

  engine::Ref<engine::Transform> objetoAtrapable;
  bool sujetando = false;
  bool objetoDentro = false;
};
