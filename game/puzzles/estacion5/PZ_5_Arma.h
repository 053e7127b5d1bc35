#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "game/interaction/IT_Recogible.h"

class EN_Ragdoll;

// The shotgun: a pick-up that a shell loads for one shot. The shot is a ray from the player's
// camera that knocks the enemy down through a bone or shoots the station door's padlock off.
class PZ_5_Arma : public IT_Recogible {
  CASA_TYPE(PZ_5_Arma, IT_Recogible)

 public:
  static constexpr float alcance = 100.0f;
  static constexpr float fuerzaHueso = 3.0f;
  static constexpr float volumenDisparo = 0.34f;

  bool Cargada = false;
  engine::Ref<engine::Transform> camaraJugador;
  engine::Ref<EN_Ragdoll> enemigoRagdoll;
  engine::Ref<engine::AudioSource> audioSource;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void Recoger(const std::string& ObjetoBrazo) override;
  void Disparar();

 protected:
  void start() override;

 private:
  void Impactar();
  void AnimarYSonar();

  std::string estadoDisparo = "Disparar";
};
