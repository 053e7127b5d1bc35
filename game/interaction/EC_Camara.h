#pragma once

#include <limits>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class Camera;
}
class FP_Controller;
class FP_Input;
class JG_Vision;

// The look-around camera of a hiding place; live while its object is switched on. A bound of
// +infinity on either side of an angle leaves that angle unclamped.
class EC_Camara : public engine::Behaviour {
  CASA_TYPE(EC_Camara, engine::Behaviour)

 public:
  static constexpr float sinLimite = std::numeric_limits<float>::infinity();

  float sensibilidad = 1;
  float minimoX = sinLimite;
  float maximoX = sinLimite;
  float minimoY = sinLimite;
  float maximoY = sinLimite;
  float suavidad = 10;

  void Activar();
  void Desactivar();
  bool Activa() const { return activa; }
  float AnguloHorizontal() const { return anguloHorizontal; }
  float AnguloVertical() const { return anguloVertical; }

  void awake() override;
  void onEnable() override { Activar(); }
  void onDisable() override { Desactivar(); }
  void update() override;

 private:
  engine::Vector2 EntradaBruta() const;

  engine::Ref<FP_Controller> controller;
  engine::Ref<FP_Input> fpInput;
  engine::Ref<JG_Vision> vision;
  engine::Ref<engine::Camera> camara;
  engine::Vector2 entradaSuavizada;
  bool activa = false;
  float anguloHorizontal = 0;
  float anguloVertical = 0;
};
