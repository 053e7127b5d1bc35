#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/render/camera.h"

class EN_Enemigo;
class FP_CameraLook;
class FP_Controller;
class JG_AnimacionMorir;
class JG_Brazo;
class JG_Vision;

// The level's player: the references the rest of the game reaches it through, the catch, the
// respawn and the move through a vent. `Escondido` tells the enemy it can neither see nor
// catch the player.
class JG_Jugador : public engine::Behaviour {
  CASA_TYPE(JG_Jugador, engine::Behaviour)

 public:
  static constexpr float segundosParaReactivar = 4.5f;

  engine::Ref<JG_Vision> vision;
  engine::Ref<JG_Brazo> brazo;
  engine::Ref<JG_AnimacionMorir> jugadorAnimacionMorir;
  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<FP_Controller> fp_Controller;
  engine::Ref<FP_CameraLook> fp_CameraLook;
  engine::Ref<engine::Camera> camaraJugador;
  engine::Ref<engine::AudioListener> audioListener;
  engine::Ref<engine::NavMeshObstacle> navMeshObstacle;
  engine::Ref<engine::AudioSource> audioJugador;
  engine::Ref<engine::Transform> puntoResucitacion;
  engine::Ref<engine::Animator> camaraAnimator;
  bool Reactivado = true;
  bool Muerto = false;
  bool Escondido = false;

  void Inicializar();
  void ActivarCamara();
  void DesactivarCamara();
  void BloquearMovimiento();
  void DesbloquearMovimiento();
  void Obstaculo(bool estado);
  void Es_Atacado();
  void Recolocar_Y_Despertar();
  // Ignored while a move is under way (its first 0.4 s).
  void Recolocar_Conducto(engine::Transform& origen, engine::Transform& final);

  bool Recolocando() const { return recolocando; }

  void awake() override;

 private:
  void Reactivar();
  void SoltarDron();
  engine::Routine MoverPorConducto(engine::Ref<engine::Transform> origen,
                                   engine::Ref<engine::Transform> final);
  void FaltaReferencia(const char* campo, const char* operacion) const;

  bool recolocando = false;
};
