#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "game/interaction/IT_Interactivo.h"

// Station 5's door: a padlock that only a shot opens. The shot frees the passage, throws the
// padlock and its latch off and reports the station once.
class PZ_5_Puerta : public IT_Interactivo {
  CASA_TYPE(PZ_5_Puerta, IT_Interactivo)

 public:
  static constexpr float velocidadMaxima = 3.0f;

  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::GameObject> candado;
  engine::Ref<engine::GameObject> cierre;

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void Destruir();
  bool Destruida() const { return destruida; }

 protected:
  void start() override;

 private:
  void Soltar(engine::GameObject* pieza, const char* campo);
  void Lanzar(engine::GameObject* pieza, bool angular);
  void ActivarCollider(engine::GameObject* pieza);

  bool destruida = false;
  std::string observacionCandado = "Tiene un candado muy resistente.";
};
