#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "game/core/ES_EstadoJuego.h"

// The enemy's patrol points, by zone; the game state's zone preference picks the zone in use.
class EN_Recorrido : public engine::Behaviour {
  CASA_TYPE(EN_Recorrido, engine::Behaviour)

 public:
  using Puntos = std::vector<engine::Ref<engine::Transform>>;
  using Preferencia = ES_EstadoJuego::PreferenciaEnemigo;

  Puntos puntosRecorrido;  // the whole house
  Puntos zonaCocina;
  Puntos zonaSalaPrincipal;
  Puntos zonaSotano;
  Puntos zonaCine;
  Puntos zonaPuertaFinal;

  // A random point of the zone in use; empty while the zone has no usable point.
  std::optional<engine::Vector3> ObtenerPunto();
  // The zone's point farthest from `origen` (the first of equals); zero with no point.
  engine::Vector3 ObtenerPuntoMasLejano(const engine::Vector3& origen) const;
  // The zone in use; empty until a preference chose one.
  std::optional<Preferencia> ZonaEnUso() const { return zona; }

  void start() override;

 private:
  void Elegir();
  const Puntos* PuntosZona() const;
  // One error per empty or broken array, the first time it is chosen.
  void Comprobar();
  static const char* NombreCampo(Preferencia p);

  std::optional<Preferencia> zona;
  bool inicializado = false;
  std::set<int> informadas;
};
