#pragma once

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

// The enemy's jaw: the body's animation events open it or turn it for a moment.
class EN_Mandibula : public engine::Behaviour {
  CASA_TYPE(EN_Mandibula, engine::Behaviour)

 public:
  static constexpr const char* estadoAbrir = "Abrir";
  static constexpr float segundosAbierta = 3.0f;

  engine::Ref<engine::Animator> animator;
  float tiempoDeRotacion = 0.2f;
  float grados = 25;

  void Abrir();
  // Turns the jaw by `grados` about its own x axis, holds it, then puts it back.
  engine::Routine Rotar();
};
