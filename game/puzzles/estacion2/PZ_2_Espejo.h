#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector3.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider;
class Rigidbody;
}  // namespace engine

class JG_Jugador;
class PZ_2_Cruz;

// A wall mirror that answers to one cross: each touch with it in hand shakes the mirror with a
// scare clip, and the third throws it off the wall and shows the key behind it. Only one mirror
// can be thrown in a play of the level.
class PZ_2_Espejo : public IT_Interactivo {
  CASA_TYPE(PZ_2_Espejo, IT_Interactivo)

 public:
  static constexpr int toqueLanzamiento = 2;
  // Named for the delayed call that freezes the thrown mirror.
  static constexpr const char* operacionDesactivarCollider = "Desactivar_Collider";
  static constexpr double esperaDesactivarCollider = 3.0;

  // Set by the first throw of a play; every scene load that replaces the level clears it.
  static inline bool _primerEspejoTirado = false;

  bool _lanzado = false;
  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::BoxCollider> boxCollider;
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Vector3 lanzar;
  engine::Vector3 rotar;  // radians per second
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<std::shared_ptr<engine::AudioClip>> scaryZorv;
  engine::Ref<PZ_2_Cruz> cruz;
  engine::Ref<engine::GameObject> llave;
  std::string estadoBrazo = "Tocar";

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void Tocar();
  void Lanzar();
  void Desactivar_Collider();

  int ToquesEspejo() const { return toquesEspejo; }
  bool Vibrando() const { return vibrando; }

  void update() override;

 private:
  engine::Routine Vibrar();
  void ReproducirSusto();
  void AnimarBrazo();

  int toquesEspejo = 0;
  bool vibrando = false;
  engine::RoutineHandle rutinaVibrar;
  std::string textoSinCruz = "Parece un espejo normal.";
  std::string textoCruzIncorrecta = "Esta cruz no le hace nada.";
  std::string textoEspejoYaTirado = "Ya no pasa nada con los espejos.";
};
