#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class EN_Enemigo;

// A trigger inside a vent: while the player is in it the enemy cannot see the player.
class CD_Conducto_Fantasma : public engine::Behaviour {
  CASA_TYPE(CD_Conducto_Fantasma, engine::Behaviour)

 public:
  engine::Ref<EN_Enemigo> enemigo;

  void onTriggerEnter(engine::Collider& other) override;
  // The vent move clears the flag when it ends, with the player still in here.
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

 private:
  void Cegar(const engine::Collider& other, bool estado) const;
};
