#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

class EN_Enemigo;
class EX_CopiarTransform_Eje_Y;
class FP_Joystick;
class JG_Jugador;

// The death sequence after a catch: a death camera turns to the enemy, the music stops, the
// screen blacks out, and then the level is lost (`NoLifes`, the enemy switched off) or the
// player respawns with the lives left shown, and gets camera, controls and buttons back.
class JG_AnimacionMorir : public engine::Behaviour {
  CASA_TYPE(JG_AnimacionMorir, engine::Behaviour)

 public:
  static constexpr const char* estadoMorir = "Morir";
  static constexpr const char* estadoDespertar = "Despertar";
  static constexpr const char* prefijoVidas = "Vidas: ";
  static constexpr float segundosGiro = 3.2f;
  static constexpr float segundosOscuro = 0.8f;

  engine::Ref<JG_Jugador> jugador;
  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<engine::Camera> camaraJugador;
  engine::Ref<FP_Joystick> joystick;
  engine::Ref<engine::Camera> camaraAnimacion;
  engine::Ref<EX_CopiarTransform_Eje_Y> copiarEjeY;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> IceParticles;
  engine::Ref<engine::Text> texto;
  engine::Ref<engine::Transform> CameraPoint;
  engine::SceneEvent NoLifes;

  // Ignored while the look at the enemy runs.
  void Reproducir();
  void Reiniciar();
  bool Reproduciendo() const { return reproduciendo; }
  // From the catch to the end of the respawn or the game over: a catch meanwhile is not one.
  bool EnCurso() const { return enCurso; }

  void start() override;

 private:
  engine::Routine Mirar_Corrutina();
  engine::Routine Aumentar_Vision();
  engine::Routine Mostrar_Hora();
  engine::Routine ContarSegundos(float segundos);
  void Inicio();
  void Oscurecer();
  void Resucitar();
  void DevolverControles();
  void Falta(const char* campo) const;

  bool reproduciendo = false;
  bool enCurso = false;
  float campoDeVisionInicial = 60.0f;
};
