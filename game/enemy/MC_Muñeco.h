#pragma once

#include <memory>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"

class EN_Enemigo;

// The doll: the player walking into it sets it off on about a quarter of the entries, and the
// enemy hears it a little later where the player entered.
class MC_Muñeco : public engine::Behaviour {
  CASA_TYPE(MC_Muñeco, engine::Behaviour)

 public:
  static constexpr int probabilidadAlerta = 25;
  static constexpr float segundosAlerta = 0.75f;
  static constexpr const char* estadoSonar = "Sonar";

  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::AudioSource> audioSource;
  std::shared_ptr<engine::AudioClip> sonido;

  void onTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine AlertarEnemigo(engine::Vector3 posicion);

  engine::RoutineHandle corrutinaAlerta;
};
