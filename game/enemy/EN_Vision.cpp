/*
 * Decides each frame whether the enemy sees the player, from a line between eyes and chest and a
 * horizontal angle. A sighting sets the view flags and erases any loss; the first failed look
 * afterwards stores the player's position as the lost target. `ObjetivoAlcanzado` drops that
 * target once it has served.
 */
#include "game/enemy/EN_Vision.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics_world.h"
#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/player/JG_Jugador.h"

CASA_REFLECT(EN_Vision, "EN_Vision") {
  t.field("enemigo", &EN_Vision::enemigo);
  t.field("jugador", &EN_Vision::jugador);
  t.field("ojos", &EN_Vision::ojos);
  t.field("pechoJugador", &EN_Vision::pechoJugador);
  t.field("_ignorarJugador", &EN_Vision::_ignorarJugador);
  t.field("_perderDeVista", &EN_Vision::_perderDeVista);
  t.field("layer", &EN_Vision::layer);
  t.op("ObjetivoAlcanzado", &EN_Vision::ObjetivoAlcanzado);
}

void EN_Vision::update() { CalcularVision(); }

// `perdidaRegistrada` stays set, so the same loss is not recorded again until the player has been
// seen once more.
void EN_Vision::ObjetivoAlcanzado() {
  jugadorPerdido_ = false;
  objetivoPerdido_.reset();
}

bool EN_Vision::EnRangoDeVision() const {
  const JG_Jugador* j = jugador.get();
  if (!j) return false;
  const engine::Vector3 direccion = j->transform().position() - transform().position();
  const float yawJugador = engine::Quaternion::lookRotation(direccion).eulerAngles().y;
  // `deltaAngle` wraps around the circle: yaws of 350 and 10 degrees differ by 20, not 340. Only
  // yaw counts, so neither height nor distance matters here.
  const float diferencia = engine::mathf::deltaAngle(transform().eulerAngles().y, yawJugador);
  return std::abs(diferencia) <= anguloVision;
}

// True when the line from the eyes first hits the player; triggers (zones, open doors) never
// block it; `golpeo` tells whether it hit at all.
bool EN_Vision::LineaAlcanzaJugador(bool& golpeo) const {
  const auto golpe = engine::PhysicsWorld::of(world()).linecast(
      ojos->position(), pechoJugador->position(), static_cast<std::uint32_t>(layer),
      engine::QueryTriggerInteraction::ignore);
  golpeo = golpe.has_value();
  const engine::GameObject* objeto = golpe ? golpe->gameObject() : nullptr;
  return objeto && objeto->tag == ES_Tags::Jugador;
}

void EN_Vision::CalcularVision() {
  const JG_Jugador* j = jugador.get();
  // `LineaAlcanzaJugador` dereferences both points without a check, so this test must come first.
  if (!j || !ojos || !pechoJugador) return;
  bool golpeo = false;
  const bool alcanza = LineaAlcanzaJugador(golpeo);
  // Outside the angle only the availability changes; the view and loss flags keep their values.
  if (!EnRangoDeVision()) {
    jugadorDisponible_ = alcanza && PuedeVer();
    return;
  }
  if (!golpeo) {
    jugadorDisponible_ = false;
    return;
  }
  if (alcanza && PuedeVer() && !j->Escondido) {
    jugadorDisponible_ = true;
    jugadorEnVista_ = true;
    jugadorPerdido_ = false;
    perdidaRegistrada = false;
    sinVerAun = false;
    objetivoPerdido_.reset();
    return;
  }
  jugadorDisponible_ = false;
  jugadorEnVista_ = false;
  const EN_Enemigo* e = enemigo.get();
  // One loss is recorded per sighting, and none while `sinVerAun` is set. During a catch nothing
  // is marked, so a later frame can still record the loss.
  if (perdidaRegistrada || sinVerAun || (e && e->_atacando)) return;
  jugadorPerdido_ = true;
  // This is where the player stands when the loss is noticed, not where it was last seen.
  objetivoPerdido_ = j->transform().position();
  perdidaRegistrada = true;
}
