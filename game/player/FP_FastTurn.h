#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

// Turns the player round by a fixed angle on a tap of a button or of Q / E.
class FP_FastTurn : public engine::Behaviour {
  CASA_TYPE(FP_FastTurn, engine::Behaviour)

 public:
  float turnSpeed = 5.5f;  // hundreds of degrees per second
  float turnAngle = 180;   // degrees
  engine::Ref<engine::Button> leftTurn;
  engine::Ref<engine::Button> rightTurn;
  // A quick turn is running.
  static inline bool turn = false;

  void LeftTurn();
  void RightTurn();

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;

 private:
  void TurnBy(float degrees);
  void Bind(const engine::Ref<engine::Button>& button, void (FP_FastTurn::*action)(), int& id);

  engine::Quaternion targetRotation;
  engine::Ref<engine::Transform> jugador;
  int leftListener = 0;
  int rightListener = 0;
};
