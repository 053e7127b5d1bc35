#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

// The handlers of the game-over cut-scene, called by its animation events; the last one goes
// back to the menu scene.
class CamaraEscenaMorir : public engine::Behaviour {
  CASA_TYPE(CamaraEscenaMorir, engine::Behaviour)

 public:
  static constexpr const char* estadoMoverEnemigo = "Mover";
  static constexpr float segundosHastaMenu = 5.0f;

  engine::Ref<engine::Animator> animatorEnemigo;
  engine::Ref<engine::AudioSource> audioFuente;
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::AudioSource> boom;

  void Activar_Audio();
  void Mover_Enemigo();
  void Fin_Del_Juego();

 private:
  engine::Routine FinDelJuego();

  engine::RoutineHandle finDelJuego;
};
