/*
 * Slides a drawer between its closed local position and a point recorrido away along eje.
 * Interaccionar only flips abierto, while update moves the drawer toward the end that flag
 * selects. A push in mid-slide therefore just turns it round.
 */
#include "game/interaction/IT_Cajon.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/audio/Sonidos.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/interaction/OJ_Posicion.h"

CASA_REFLECT(IT_Cajon, "IT_Cajon") {
  t.field("eje", &IT_Cajon::eje);
  t.field("recorrido", &IT_Cajon::recorrido);
  t.field("positivo", &IT_Cajon::positivo);
  t.field("posicion", &IT_Cajon::posicion);
}

void IT_Cajon::onEnable() { VisibleParaMano = true; }

// Wherever the drawer stands at start counts as closed.
void IT_Cajon::start() { posicionCerrada = transform().localPosition(); }

void IT_Cajon::Interaccionar(TipoAccion accion, bool seSolto) {
  // Runs for every action and on release too, ahead of the filter below.
  if (OJ_Posicion* p = posicion.get()) p->Interaccionar();
  // Ignoring the release keeps one press from toggling the drawer twice.
  if (accion != TipoAccion::Recoger || seSolto) return;
  abierto = !abierto;
  IT_PuertaBase::Reproducir(*this, &Sonidos::cajon_abriendose, 0.6f);
}

engine::Vector3 IT_Cajon::ObtenerPosicion() const {
  // With recorrido 0.4 and positivo off, a drawer closed at z 1.0 opens to z 0.6 on the Z axis.
  const float distancia = positivo ? recorrido : -recorrido;
  engine::Vector3 p = posicionCerrada;
  switch (eje) {
    case Eje::X:
      p.x += distancia;
      return p;
    case Eje::Y:
      p.y += distancia;
      return p;
    case Eje::Z:
      p.z += distancia;
      return p;
    default:
      return engine::Vector3::zero();
  }
}

void IT_Cajon::update() {
  const engine::Vector3 objetivo = abierto ? ObtenerPosicion() : posicionCerrada;
  // At velocidad 2, a 0.02 s frame advances by 0.04 of what remains, so the drawer eases in.
  transform().setLocalPosition(engine::Vector3::slerp(transform().localPosition(), objetivo,
                                                      velocidad * time().deltaTime()));
}
