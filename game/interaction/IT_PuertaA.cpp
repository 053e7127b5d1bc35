#include "game/interaction/IT_PuertaA.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/interaction/IT_DoorAnim.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_Posicion.h"

namespace {

IT_Puerta::TipoDeSonido Sonido(IT_PuertaA::TipoDeSonido t) {
  switch (t) {
    case IT_PuertaA::TipoDeSonido::Madera:
      return IT_Puerta::TipoDeSonido::Madera;
    case IT_PuertaA::TipoDeSonido::Tejido:
      return IT_Puerta::TipoDeSonido::Tejido;
    default:
      return IT_Puerta::TipoDeSonido::Metal;
  }
}

}  // namespace

CASA_REFLECT(IT_PuertaA, "IT_PuertaA") {
  t.field("positivo", &IT_PuertaA::positivo);
  t.field("abiertaPorDefecto", &IT_PuertaA::abiertaPorDefecto);
  t.field("abrirSoloUnaVez", &IT_PuertaA::abrirSoloUnaVez);
  t.field("visibleParaMano", &IT_PuertaA::visibleParaMano);
  t.field("tipoDeSonido", &IT_PuertaA::tipoDeSonido);
  t.field("llave", &IT_PuertaA::llave);
  t.field("cerradaConLlave", &IT_PuertaA::cerradaConLlave);
  t.field("observacion", &IT_PuertaA::observacion);
  t.field("interaccionaConEnemigo", &IT_PuertaA::interaccionaConEnemigo);
  t.field("bloqueada", &IT_PuertaA::bloqueada);
  t.field("_velocidad", &IT_PuertaA::_velocidad);
  t.field("_abierta", &IT_PuertaA::_abierta);
  t.field("_cerrojoAbierto", &IT_PuertaA::_cerrojoAbierto);
  t.field("posicion", &IT_PuertaA::posicion);
  t.field("beforeOpen", &IT_PuertaA::beforeOpen);
  t.op("Abrir_PuertaSinCerrojo", &IT_PuertaA::Abrir_PuertaSinCerrojo);
  t.op("Abrir_PuertaConCerrojo", &IT_PuertaA::Abrir_PuertaConCerrojo);
  t.op("PuertaCerrada", &IT_PuertaA::PuertaCerrada);
}

void IT_PuertaA::awake() {
  animador = getComponentInParent<engine::Animator>();
  colliderPuerta = getComponent<engine::Collider>();
  if (!animador)
    engine::Log::error("IT_PuertaA on '" + name() + "': no animator on the door or its parents");
  if (!colliderPuerta)
    engine::Log::error("IT_PuertaA on '" + name() + "': no collider on the door's object");
}

void IT_PuertaA::onEnable() { VisibleParaMano = visibleParaMano; }

void IT_PuertaA::start() {
  if (abiertaPorDefecto) _abierta = true;
}

void IT_PuertaA::Interaccionar(TipoAccion accion, bool seSolto) {
  if (OJ_Posicion* p = posicion.get()) p->Interaccionar();
  if (accion != TipoAccion::Recoger || seSolto) return;
  if (bloqueada) {
    IT_Puerta::Observar(observacion);
    return;
  }
  if (abrirSoloUnaVez && _abierta) return;
  if (!cerradaConLlave || _cerrojoAbierto || IT_Puerta::CarteraContiene(*this, llave.get()))
    Abrir_PuertaSinCerrojo(true);
  else
    PuertaCerrada();
}

void IT_PuertaA::Abrir_PuertaSinCerrojo(bool reproducirSonido) {
  _abierta = !_abierta;
  beforeOpen.invoke();
  if (!reproducirSonido) return;
  IT_Puerta::SonidoAlternar(*this, Sonido(tipoDeSonido), _abierta);
  _cerrojoAbierto = true;
}

void IT_PuertaA::Abrir_PuertaConCerrojo() {
  _abierta = !_abierta;
  IT_Puerta::SonidoDesbloquear(*this, Sonido(tipoDeSonido));
  _cerrojoAbierto = true;
  VisibleParaMano = false;
}

void IT_PuertaA::PuertaCerrada() {
  IT_Puerta::Observar(observacion);
  IT_Puerta::SonidoCerrada(*this, Sonido(tipoDeSonido));
}

void IT_PuertaA::fixedUpdate() {
  if (engine::Animator* a = animador.get())
    a->setInteger(IT_DoorAnim::parametroAnimador, _abierta ? 1 : 0);
  if (_abierta && colliderPuerta) colliderPuerta->isTrigger = true;
}

void IT_PuertaA::update() {
  engine::Collider* c = colliderPuerta.get();
  if (_abierta) {
    if (engine::Animator* a = animador.get()) a->setInteger(IT_DoorAnim::parametroAnimador, 1);
    if (c) c->isTrigger = true;
    return;
  }
  if (engine::Animator* a = animador.get()) a->setInteger(IT_DoorAnim::parametroAnimador, 0);
  // Turning solid around the player would trap them in the leaf.
  if (c && !jugadorDentro) c->isTrigger = false;
}

void IT_PuertaA::onTriggerEnter(engine::Collider& other) {
  if (IT_Puerta::EsJugador(other)) jugadorDentro = true;
}

void IT_PuertaA::onTriggerExit(engine::Collider& other) {
  if (IT_Puerta::EsJugador(other)) jugadorDentro = false;
}
