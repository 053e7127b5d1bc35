#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

// The exit door of the receptor puzzles: two counted puzzles make it reachable and usable; the
// first use raises `Open`. Separate from the house's exit door.
class PZ_PueVorl : public IT_Interactivo {
  CASA_TYPE(PZ_PueVorl, IT_Interactivo)

 public:
  static inline engine::Ref<PZ_PueVorl> puerta_Final;

  engine::Ref<engine::BoxCollider> colliderPuerta;
  engine::SceneEvent Open;
  engine::SceneEvent PosleVipolneniya;
  int puzles_Desbloqueados = 0;
  engine::Ref<engine::GameObject> puzle1;
  engine::Ref<engine::GameObject> puzle2;
  engine::Ref<engine::GameObject> puzle3;
  engine::Ref<engine::GameObject> puzle4;
  engine::Ref<engine::GameObject> puzle5;

  void Nuevo_Puzle_Desbloqueado() { ++puzles_Desbloqueados; }
  bool Puerta_Desbloqueada() const { return puzles_Desbloqueados >= puzlesTotales; }
  int ObtenerPuzlesTotales() const { return 2; }
  void Abrir_Puerta() { Open.invoke(); }
  bool Abierta() const { return abierta; }

  void Interaccionar(TipoAccion accion, bool seSolto) override;

  void awake() override { puerta_Final = this; }
  void start() override;
  void update() override;

 private:
  bool abierta = false;
  int puzlesTotales = 2;
};
