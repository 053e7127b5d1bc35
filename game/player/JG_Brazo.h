#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/player/JG_Brazo_Contenedor.h"
#include "game/player/JG_Brazo_Contenedor_Estaticos.h"

class IT_Recogible;

// The first-person arm shown while something is held. It trails the camera, mirrors itself for
// the left hand and eases from a start pose into its rest pose at each new item.
class JG_Brazo : public engine::Behaviour {
  CASA_TYPE(JG_Brazo, engine::Behaviour)

 public:
  CASA_NESTED_ENUM(Lado, Derecho = 0, Izquierdo = 1)

  // The arm-object name that asks for no static model; pick-up items default to it.
  static inline const std::string ObjetoNinguno = "Ninguno";

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> brazoAnimacion;
  engine::Ref<engine::GameObject> brazoAnimado;
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
  engine::Ref<engine::Transform> camara;
  float suavidad = 0;
  engine::Ref<engine::Animator> animatorBrazoMovimiento;
  engine::Vector3 posicionInicial;
  engine::Vector3 rotacionInicial;
  float velocidad = 0;
  std::vector<JG_Brazo_Contenedor> brazoElementos;
  std::vector<JG_Brazo_Contenedor> brazoElementosRepetidos;
  std::vector<JG_Brazo_Contenedor_Estaticos> brazoObjetosEstaticos;

  // Shows the arm for `elemento`, or, with no item, for the static model named `objetoBrazo`.
  void Activar(IT_Recogible* elemento, Lado lado, const std::string& objetoBrazo);
  void Desactivar();
  // Hides (true) or shows the arm's mesh and the held item's.
  void Escondido(bool estado);
  void ReproducirAnimacion(const std::string& animacion);

  void start() override;
  void lateUpdate() override;

 private:
  void AsignarLado(Lado lado);
  const std::string* BuscarPose(IT_Recogible* elemento, const std::string& objetoBrazo);
  engine::Routine Rotar();

  engine::Vector3 posicionReposo;
  engine::Quaternion rotacionReposo;
  engine::RoutineHandle rutinaRotar;
};
