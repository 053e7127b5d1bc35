#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/interaction/IT_Interactivo.h"

namespace engine {
class GameObject;
}
class EN_Enemigo;
class JG_Brazo;
class JG_Jugador;

// A hiding place (a closet, a bed): the player goes in with Entrar, is hidden and still, and
// looks around through the camera on the first child until leaving with Salir.
class EC_Collider : public IT_Interactivo {
  CASA_TYPE(EC_Collider, IT_Interactivo)

 public:
  static inline const std::string mensajeNoEscondersePredeterminado =
      "No puedo esconderme ahora, me está viendo.";

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void Entrar();
  void Salir();
  bool Dentro() const { return dentro; }

  // Its own set-up replaces the base's: a hiding place leaves the action sets alone.
  void awake() override;

 private:
  // Another hiding place already holds the player.
  bool EnOtroEscondite() const;

  engine::Ref<JG_Jugador> jugador;
  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<JG_Brazo> brazo;
  engine::Ref<engine::GameObject> camaraEscondite;
  std::string mensajeNoEsconderse = mensajeNoEscondersePredeterminado;
  bool dentro = false;
};
