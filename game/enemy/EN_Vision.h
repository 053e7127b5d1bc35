#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"

class EN_Enemigo;
class JG_Jugador;

// The enemy's sight: each frame, whether the player is seen, was lost (and where), or can be
// reached by a straight line for a catch.
class EN_Vision : public engine::Behaviour {
  CASA_TYPE(EN_Vision, engine::Behaviour)

 public:
  engine::Ref<EN_Enemigo> enemigo;
  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::Transform> ojos;
  engine::Ref<engine::Transform> pechoJugador;
  // The level's data stores false; the enemy sets it on the ghost difficulty.
  bool _ignorarJugador = true;
  bool _perderDeVista = false;  // the player crawls through a vent
  int layer = -1;               // what the line from the eyes hits: the player and the walls

  bool JugadorEnVista() const { return jugadorEnVista_; }
  bool JugadorPerdido() const { return jugadorPerdido_; }
  bool JugadorDisponible() const { return jugadorDisponible_; }
  std::optional<engine::Vector3> ObjetivoPerdido() const { return objetivoPerdido_; }

  // Forgets where the player was lost; no new loss is recorded before the next sighting.
  void ObjetivoAlcanzado();
  // Within the cone's yaw; height does not count.
  bool EnRangoDeVision() const;
  void CalcularVision();

  void update() override;

 private:
  static constexpr float anguloVision = 120.0f;  // half-width in degrees of yaw
  bool LineaAlcanzaJugador(bool& golpeo) const;
  bool PuedeVer() const { return !_perderDeVista && !_ignorarJugador; }

  bool perdidaRegistrada = true;
  bool sinVerAun = true;
  bool jugadorEnVista_ = false;
  bool jugadorPerdido_ = false;
  bool jugadorDisponible_ = false;
  std::optional<engine::Vector3> objetivoPerdido_;
};
