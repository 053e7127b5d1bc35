/*
 * Picks the patrol zone from the game state and hands out points from it. `Elegir` runs in `start`
 * and once more at the first `ObtenerPunto`; after both, the zone stays fixed. `PuntosZona` maps
 * the zone to its array for the random draw, the farthest-point search and the check alike, so
 * they agree on the points in use.
 */
#include "game/enemy/EN_Recorrido.h"

#include <string>

#include "engine/core/random.h"

CASA_REFLECT(EN_Recorrido, "EN_Recorrido") {
  t.field("puntosRecorrido", &EN_Recorrido::puntosRecorrido);
  t.field("zonaCocina", &EN_Recorrido::zonaCocina);
  t.field("zonaSalaPrincipal", &EN_Recorrido::zonaSalaPrincipal);
  t.field("zonaSotano", &EN_Recorrido::zonaSotano);
  t.field("zonaCine", &EN_Recorrido::zonaCine);
  t.field("zonaPuertaFinal", &EN_Recorrido::zonaPuertaFinal);
}

void EN_Recorrido::start() { Elegir(); }

// Without a game state (a level played on its own) the whole house is patrolled.
void EN_Recorrido::Elegir() {
  const ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  const std::optional<Preferencia> p =
      estado ? estado->preferenciasEnemigo() : std::optional(Preferencia::General);
  // No preference, or a number outside 0 to 5, leaves the zone as it was.
  if (!p || static_cast<int>(*p) < 0 || static_cast<int>(*p) > 5) return;
  zona = p;
  Comprobar();
}

// The names must match the reflected fields, as the error messages quote them to point at the
// array to fill.
const char* EN_Recorrido::NombreCampo(Preferencia p) {
  switch (p) {
    case Preferencia::Cocina:
      return "zonaCocina";
    case Preferencia::SalaPrincipal:
      return "zonaSalaPrincipal";
    case Preferencia::Sotano:
      return "zonaSotano";
    case Preferencia::Cine:
      return "zonaCine";
    case Preferencia::PuertaFinal:
      return "zonaPuertaFinal";
    case Preferencia::General:
      break;
  }
  return "puntosRecorrido";
}

// Null means that no zone was chosen yet, which differs from a chosen zone with an empty array.
const EN_Recorrido::Puntos* EN_Recorrido::PuntosZona() const {
  if (!zona) return nullptr;
  switch (*zona) {
    case Preferencia::Cocina:
      return &zonaCocina;
    case Preferencia::SalaPrincipal:
      return &zonaSalaPrincipal;
    case Preferencia::Sotano:
      return &zonaSotano;
    case Preferencia::Cine:
      return &zonaCine;
    case Preferencia::PuertaFinal:
      return &zonaPuertaFinal;
    case Preferencia::General:
      break;
  }
  return &puntosRecorrido;
}

void EN_Recorrido::Comprobar() {
  const Puntos* puntos = PuntosZona();
  // A non-null array implies that `zona` has a value, so it can be dereferenced. `insert` fails
  // for a zone already checked, which keeps the second `Elegir` from repeating the errors.
  if (!puntos || !informadas.insert(static_cast<int>(*zona)).second) return;
  const std::string donde = std::string("field '") + NombreCampo(*zona) + "'";
  if (puntos->empty()) {
    logError(donde + " is empty; the enemy has nowhere to patrol");
    return;
  }
  for (std::size_t i = 0; i < puntos->size(); ++i)
    if (!(*puntos)[i])
      logError(donde + " entry " + std::to_string(i) + " is not set; it is skipped");
}

std::optional<engine::Vector3> EN_Recorrido::ObtenerPunto() {
  // Choosing again here picks up a preference set after `start`, and also serves a caller that
  // asks before `start` has run.
  if (!inicializado) {
    Elegir();
    inicializado = true;
  }
  const Puntos* puntos = PuntosZona();
  if (!puntos || puntos->empty()) return std::nullopt;
  // With 4 points the index must be 0 to 3, which relies on `range` leaving out its upper bound.
  const auto i = static_cast<std::size_t>(random().range(0, static_cast<int>(puntos->size())));
  if (const engine::Transform* punto = (*puntos)[i].get()) return punto->position();
  // The draw hit an unset entry; there is no second draw, so the caller must accept an empty
  // result.
  return std::nullopt;
}

engine::Vector3 EN_Recorrido::ObtenerPuntoMasLejano(const engine::Vector3& origen) const {
  float mejor = 0;
  engine::Vector3 posicion = engine::Vector3::zero();
  if (const Puntos* puntos = PuntosZona())
    for (const auto& ref : *puntos) {
      const engine::Transform* punto = ref.get();
      if (!punto) continue;
      const float d = (punto->position() - origen).magnitude();
      // The strict comparison keeps the first of equals: distances 3, 7 and 7 give the second
      // point.
      if (d > mejor) {
        mejor = d;
        posicion = punto->position();
      }
    }
  return posicion;
}
