/*
 * Takes the player into and out of a hiding place. Interaccionar chooses Entrar or Salir, and
 * those two mirror each other over the hiding camera, the player's flags, control and camera, the
 * arm, the element in use and the action set, so a change to one needs its counterpart in the
 * other. The element in use held by IT_Cartera also lets one hiding place see that another is
 * occupied.
 */
#include "game/interaction/EC_Collider.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/audio/Sonidos.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_Brazo.h"
#include "game/player/JG_Jugador.h"

CASA_REFLECT(EC_Collider, "EC_Collider") {
  t.field("mensajeNoEsconderse", &EC_Collider::mensajeNoEsconderse);
  t.op("Entrar", &EC_Collider::Entrar);
  t.op("Salir", &EC_Collider::Salir);
}

void EC_Collider::awake() {
  jugador = world().findObjectOfType<JG_Jugador>();
  enemigo = world().findObjectOfType<EN_Enemigo>();
  brazo = world().findObjectOfType<JG_Brazo>();
  // Only the first child is tried as the camera object. The enemy and the arm are optional, while
  // without a player Entrar and Salir do nothing.
  if (engine::Transform* hijo = transform().child(0))
    camaraEscondite = &hijo->gameObject();
  else
    logError("no first child with the hiding camera");
  if (!jugador) logError("the scene has no JG_Jugador to hide");
}

void EC_Collider::Interaccionar(TipoAccion accion, bool /*seSolto*/) {
  // Handled ahead of the enemy test, so the player can still leave when entering would be refused.
  if (accion == TipoAccion::Salir) {
    if (dentro) Salir();
    return;
  }
  if (accion != TipoAccion::Entrar) return;
  const EN_Enemigo* e = enemigo.get();
  // Any value in ObjetivoConstante refuses entry and shows the message instead.
  if (e && e->ObjetivoConstante().has_value()) {
    IT_PuertaBase::Observar(mensajeNoEsconderse);
    return;
  }
  if (!dentro && !EnOtroEscondite()) Entrar();
}

bool EC_Collider::EnOtroEscondite() const {
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  // The cast gives null for no element and for elements of other kinds, so only a different hiding
  // place with its own dentro set counts.
  const auto* otro = cartera ? dynamic_cast<const EC_Collider*>(cartera->ElementoEnUso()) : nullptr;
  return otro && otro != this && otro->dentro;
}

void EC_Collider::Entrar() {
  JG_Jugador* j = jugador.get();
  if (!j) return;
  // The hiding camera goes on before the player's camera goes off, leaving no gap between them.
  if (engine::GameObject* camara = camaraEscondite.get()) camara->setActive(true);
  j->Escondido = true;
  j->Obstaculo(false);
  if (FP_Controller* c = j->fp_Controller.get()) c->canControl = false;
  if (engine::Camera* camara = j->camaraJugador.get()) camara->setEnabled(false);
  if (JG_Brazo* b = brazo.get()) b->Escondido(true);
  IT_PuertaBase::Reproducir(*this, &Sonidos::agarrarObjeto_1, 0.15f);
  if (IT_Cartera* cartera = IT_Cartera::cartera.get()) cartera->Asignar_ElementoEnUso(this);
  // Entrar is left out of this set; Salir later assigns AccionesPredeterminadas in its place.
  AsignarAcciones({TipoAccion::Salir, TipoAccion::MirarAlrededor});
  // Reached only past the player check, so a call without a player leaves the place unoccupied.
  dentro = true;
}

void EC_Collider::Salir() {
  JG_Jugador* j = jugador.get();
  if (!j) return;
  if (engine::GameObject* camara = camaraEscondite.get()) camara->setActive(false);
  j->Escondido = false;
  j->Obstaculo(true);
  if (FP_Controller* c = j->fp_Controller.get()) c->canControl = true;
  if (engine::Camera* camara = j->camaraJugador.get()) camara->setEnabled(true);
  if (JG_Brazo* b = brazo.get()) b->Escondido(false);
  if (IT_Cartera* cartera = IT_Cartera::cartera.get()) cartera->Quitar_ElementoEnUso();
  AsignarAcciones(AccionesPredeterminadas);
  dentro = false;
}
