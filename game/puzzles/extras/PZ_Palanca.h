/*
 * Declares a lever whose two flags move one way, from no battery to fitted to pulled.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine
class IT_Puerta;
class Sonidos;

// A lever that unlatches its door once, after a battery has been fitted into it.
class PZ_Palanca : public IT_Interactivo {
  CASA_TYPE(PZ_Palanca, IT_Interactivo)

 public:
  static inline const std::string observacionSinBateria = "Le falta una batería.";
  static inline const std::string estadoActivada = "Bajar";
  // Delay in seconds between pulling the lever and the sound at the door.
  static constexpr float segundosSonidoPuerta = 1.75f;

  engine::Ref<IT_Puerta> puerta;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> bateria;
  // Sits apart from the lever's own sounds, which play at the lever's position.
  engine::Ref<engine::AudioSource> audioSourcePuerta;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void ReproducirSonido();

  bool Activada() const { return activada; }
  bool BateriaColocada() const { return bateriaColocada; }

  // Checked every frame: the hand offers the lever until it is pulled, with or without a battery.
  void update() override { VisibleParaMano = !activada; }

 private:
  void ColocarBateria();
  void Activar();
  void Sonar(std::shared_ptr<engine::AudioClip> Sonidos::*clip, float volumen);

  // Becomes true only after bateriaColocada, and neither is cleared.
  bool activada = false;
  bool bateriaColocada = false;
};
