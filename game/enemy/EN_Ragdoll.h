/*
 * Keeps what one knock-down must carry from the fall to the recovery: the bones' poses, the hands'
 * parent, the active flag and the handle of the recovery routine. `Activar_Ragdoll` and
 * `Desactivar_Ragdoll` are the two entry points, and the private helpers each serve one part of
 * the switch, namely bones, materials and fade colour.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

class EN_Enemigo;
class JG_Jugador;

// The knock-down: the enemy falls as physics bones for the difficulty's time, fades out,
// comes back at the patrol point farthest from the player and patrols on without a word.
class EN_Ragdoll : public engine::Behaviour {
  CASA_TYPE(EN_Ragdoll, engine::Behaviour)

 public:
  // Must equal the name under which the operation is reflected, because the delayed call finds it
  // by this string.
  static constexpr const char* operacionDesactivar = "Desactivar_Ragdoll";
  static constexpr float segundosDesvanecer = 2.5f;
  static constexpr float segundosAntesDePatrullar = 1.0f;

  using MaterialPtr = std::shared_ptr<engine::Material>;

  engine::Ref<engine::Transform> mano_I;
  engine::Ref<engine::Transform> mano_D;
  // During the fall each hand hangs from its elbow, so that it follows the simulated arm.
  engine::Ref<engine::Transform> codo_I;
  engine::Ref<engine::Transform> codo_D;
  engine::Ref<JG_Jugador> jugador;
  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<engine::Animator> animator;
  std::vector<engine::Ref<engine::Rigidbody>> huesos;
  engine::Ref<engine::Renderer> cara;
  engine::Ref<engine::Renderer> cuerpo_y_ropa;
  engine::Ref<engine::Renderer> gorro;
  MaterialPtr _vestimenta;
  MaterialPtr _cuerpo;
  MaterialPtr _gorro;
  // The `_T` materials replace the opaque ones only during the fade.
  MaterialPtr vestimenta_T;
  MaterialPtr cuerpo_T;
  MaterialPtr gorro_T;

  void Activar_Ragdoll();
  void Desactivar_Ragdoll();
  // Stays true through the fade and the wait after it, not just while the bones are simulated.
  bool RagdollActivo() const { return ragdollActivo; }

  void start() override;

 private:
  engine::Routine Desactivar();
  void Huesos(bool simulados);
  void Materiales(bool transparentes);
  void ColorTransparente(engine::Color color);

  struct Pose {
    engine::Vector3 posicion;
    engine::Quaternion rotacion;
  };

  engine::Ref<engine::Transform> padreManos;
  std::vector<Pose> poses;
  bool ragdollActivo = false;
  engine::RoutineHandle corrutinaDesactivar;
};
