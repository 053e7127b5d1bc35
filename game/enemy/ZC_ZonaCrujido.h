#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class EN_Enemigo;

// A creaking floor patch: the player stepping on it creaks, and the enemy hears the patch.
class ZC_ZonaCrujido : public engine::Behaviour {
  CASA_TYPE(ZC_ZonaCrujido, engine::Behaviour)

 public:
  static constexpr float volumenCrujido = 0.175f;
  static constexpr float segundosAlerta = 0.5f;

  void AlertarAlEnemigo();

  void awake() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  engine::Ref<EN_Enemigo> enemigo;
};
