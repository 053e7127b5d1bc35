#pragma once

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/interaction/IT_Recogible.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioSource;
}  // namespace engine

// A cassette tape: carried, its button plays the recording through the player's own source and
// holds the level's mix down for as long as the tape runs.
class PZ_Casete : public IT_Recogible {
  CASA_TYPE(PZ_Casete, IT_Recogible)

 public:
  // While a tape runs the exposed parameter stands this far down (dB); 0 dB after.
  static constexpr float decibelesCasete = -20.0f;
  static constexpr float volumenCasete = 0.4f;

  int numeroCasete = 0;
  engine::Ref<engine::GameObject> objetoActivar;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void Recoger(const std::string& ObjetoBrazo) override;
  void Soltar(Caida caida) override;
  void ReproducirCasete();
  void DetenerCasete();

  bool Sonando() const { return sonando; }

  void onEnable() override { VisibleParaMano = true; }

 private:
  std::shared_ptr<engine::AudioClip> Grabacion();
  engine::AudioSource* AudioJugador();
  engine::AudioMixer* Mezclador();

  // This tape lowered the mix and has not been stopped since.
  bool sonando = false;
  std::shared_ptr<engine::AudioClip> grabacion;
};
