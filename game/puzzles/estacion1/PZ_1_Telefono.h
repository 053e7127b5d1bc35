#pragma once

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/enemy/EN_ObjetoEnemigo.h"

namespace engine {
class AudioSource;
}

class EN_Enemigo;
class PZ_1_Celular;

// The landline: a call from the cell phone rings it and, a second later, tells the enemy, which
// comes and smashes it while it rings. Smashed, it ignores every later call.
class PZ_1_Telefono : public EN_ObjetoEnemigo {
  CASA_TYPE(PZ_1_Telefono, EN_ObjetoEnemigo)

 public:
  static constexpr double esperaRuido = 1.0;
  static constexpr double esperaRomper = 0.4;
  static constexpr double duracionParticulas = 3.0;

  engine::Ref<engine::GameObject> telefonoSano;
  engine::Ref<engine::GameObject> telefonoRoto;
  engine::Ref<engine::GameObject> particulasExplosion;
  engine::Ref<EN_Enemigo> enemigo;  // the level's one enemy when the scene names none
  engine::Ref<PZ_1_Celular> celular;
  engine::Ref<engine::AudioSource> audioLlamada;
  engine::Ref<engine::AudioSource> audioDestruirTelefono;
  engine::Ref<engine::Transform> puntoNavMesh;
  engine::Ref<engine::GameObject> scriptObservar;

  void start() override;
  void Llamar();
  void CancelarLlamada() { sonando = false; }
  void Interaccionar() override;
  void Romper();

  bool Sonando() const { return sonando; }

 private:
  engine::Routine C_Llamar();
  engine::Routine C_Romper();
  void AvisarAlEnemigo();
  static void Activar(const engine::Ref<engine::GameObject>& objeto, bool estado);

  bool sonando = false;
  bool rompiendo = false;
  engine::RoutineHandle rutinaLlamar;
};
