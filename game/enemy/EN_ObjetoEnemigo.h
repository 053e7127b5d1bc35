#pragma once

#include "engine/core/behaviour.h"

// An object that the enemy attacks when it walks into it (the ringing phone is one). The derived
// class decides when it can be attacked and when it is used up, and what the attack does.
class EN_ObjetoEnemigo : public engine::Behaviour {
  CASA_TYPE(EN_ObjetoEnemigo, engine::Behaviour)

 public:
  bool Utilizado() const { return utilizado_; }
  bool Disponible() const { return disponible_; }

  // What the object does when the enemy attacks it; nothing in the base.
  virtual void Interaccionar() {}

 protected:
  void Utilizado(bool valor) { utilizado_ = valor; }
  void Disponible(bool valor) { disponible_ = valor; }

 private:
  bool utilizado_ = false;
  bool disponible_ = false;
};
