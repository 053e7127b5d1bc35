#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_mixer_group.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/box_collider.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class AudioClip;
}
class Sonidos;

// The house's exit door. It decides from the difficulty how many stations must be solved,
// leaves on only the station groups in play, counts the station doors' reports and, once
// unlocked, plays the ending on its first use.
//
// Its set-up step replaces IT_Interactivo's: the door does not clear the class-wide action sets.
class PZ_Puerta_Final : public IT_Interactivo {
  CASA_TYPE(PZ_Puerta_Final, IT_Interactivo)

 public:
  static constexpr int cantidadGrupos = 5;
  // The exposed mixer parameter that the ending silences; the cassette player sets the same.
  static inline const std::string parametroVolumen = "MasterVolume";
  // The state that the station doors' animators play when they open.
  static inline const std::string estadoPuertaAbierta = "Abrir";

  // The scene's exit door, from its set-up step on.
  static inline engine::Ref<PZ_Puerta_Final> puerta_Final;

  std::shared_ptr<engine::AudioMixerGroup> audioTotal;
  engine::Ref<engine::BoxCollider> colliderPuerta;
  engine::Ref<engine::GameObject> fondoNegro;
  engine::Ref<engine::GameObject> enemigo;
  engine::Ref<engine::GameObject> puzle1;
  engine::Ref<engine::GameObject> puzle2;
  engine::Ref<engine::GameObject> puzle3;
  engine::Ref<engine::GameObject> puzle4;
  engine::Ref<engine::GameObject> puzle5;
  std::string escenaFinal = "final";
  int puzles_Desbloqueados = 0;

  int ObtenerPuzlesTotales() const;
  void Desactivar_Todos();
  void Nuevo_Puzle_Desbloqueado() { ++puzles_Desbloqueados; }
  bool Puerta_Desbloqueada() const { return puzles_Desbloqueados >= puzlesTotales; }
  int PuzlesTotales() const { return puzlesTotales; }
  bool Abriendo() const { return abriendo; }

  void Interaccionar(TipoAccion accion, bool seSolto) override;

  // The station-door rule: the first call sets `resuelta` and reports one station to the
  // scene's exit door; every later call (flag already set) returns false and reports nothing.
  static bool Reportar_Estacion(bool& resuelta, const engine::Component& puerta);

  void awake() override;
  void start() override;
  void update() override;

 private:
  engine::Routine Abrir_Puerta();
  engine::GameObject* Grupo(int numero) const;
  void Silenciar();
  using ClipSonidos = std::shared_ptr<engine::AudioClip> Sonidos::*;
  void Sonar(ClipSonidos clip, float volumen);

  bool abriendo = false;
  int puzlesTotales = 2;
};
