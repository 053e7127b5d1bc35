#include "game/interaction/IT_DoorAnim.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_Posicion.h"

namespace {

IT_Puerta::TipoDeSonido Sonido(IT_DoorAnim::TipoDeSonido t) {
  switch (t) {
    case IT_DoorAnim::TipoDeSonido::Madera:
      return IT_Puerta::TipoDeSonido::Madera;
    case IT_DoorAnim::TipoDeSonido::Tejido:
      return IT_Puerta::TipoDeSonido::Tejido;
    default:
      return IT_Puerta::TipoDeSonido::Metal;
  }
}

}  // namespace

CASA_REFLECT(IT_DoorAnim, "IT_DoorAnim") {
  t.field("eje", &IT_DoorAnim::eje);
  t.field("grados", &IT_DoorAnim::grados);
  t.field("positivo", &IT_DoorAnim::positivo);
  t.field("abiertaPorDefecto", &IT_DoorAnim::abiertaPorDefecto);
  t.field("abrirSoloUnaVez", &IT_DoorAnim::abrirSoloUnaVez);
  t.field("visibleParaMano", &IT_DoorAnim::visibleParaMano);
  t.field("tipoDeSonido", &IT_DoorAnim::tipoDeSonido);
  t.field("llave", &IT_DoorAnim::llave);
  t.field("navMeshObstacle", &IT_DoorAnim::navMeshObstacle);
  t.field("cerradaConLlave", &IT_DoorAnim::cerradaConLlave);
  t.field("observacion", &IT_DoorAnim::observacion);
  t.field("interaccionaConEnemigo", &IT_DoorAnim::interaccionaConEnemigo);
  t.field("bloqueada", &IT_DoorAnim::bloqueada);
  t.field("_velocidad", &IT_DoorAnim::_velocidad);
  t.field("_abierta", &IT_DoorAnim::_abierta);
  t.field("_cerrojoAbierto", &IT_DoorAnim::_cerrojoAbierto);
  t.field("posicion", &IT_DoorAnim::posicion);
  t.field("collider", &IT_DoorAnim::collider);
  t.field("IneractionEvent", &IT_DoorAnim::IneractionEvent);
  t.op("Abrir_PuertaSinCerrojo", &IT_DoorAnim::Abrir_PuertaSinCerrojo);
  t.op("Abrir_PuertaConCerrojo", &IT_DoorAnim::Abrir_PuertaConCerrojo);
  t.op("PuertaCerrada", &IT_DoorAnim::PuertaCerrada);
  t.op("Disbloq", &IT_DoorAnim::Disbloq);
}

void IT_DoorAnim::awake() {
  animador = getComponentInParent<engine::Animator>();
  enemigo = world().findObjectOfType<EN_Enemigo>();
  collider = getComponent<engine::Collider>();
  if (auto* propio = getComponent<engine::NavMeshObstacle>()) navMeshObstacle = propio;
  if (!animador)
    engine::Log::error("IT_DoorAnim on '" + name() + "': no animator on the door or its parents");
  if (!collider)
    engine::Log::error("IT_DoorAnim on '" + name() + "': no collider on the door's object");
}

void IT_DoorAnim::onEnable() { VisibleParaMano = visibleParaMano; }

void IT_DoorAnim::start() {
  rotacionCerrada = IT_Puerta::AngulosLocales(transform());
  if (!abiertaPorDefecto) return;
  transform().setLocalEulerAngles(ObtenerRotacion());
  _abierta = true;
}

engine::Vector3 IT_DoorAnim::ObtenerRotacion() const {
  return IT_Puerta::RotacionAbierta(static_cast<int>(eje), grados, positivo, rotacionCerrada);
}

void IT_DoorAnim::Interaccionar(TipoAccion accion, bool seSolto) {
  if (OJ_Posicion* p = posicion.get()) p->Interaccionar();
  if (accion != TipoAccion::Recoger || seSolto) return;
  if (bloqueada) {
    IT_Puerta::Observar(observacion);
    return;
  }
  if (abrirSoloUnaVez && _abierta) return;
  if (!cerradaConLlave || _cerrojoAbierto)
    Abrir_PuertaSinCerrojo(true);
  else if (IT_Puerta::CarteraContiene(*this, llave.get()))
    Abrir_PuertaConCerrojo();
  else
    PuertaCerrada();
}

void IT_DoorAnim::Abrir_PuertaSinCerrojo(bool reproducirSonido) {
  IneractionEvent.invoke();
  _abierta = !_abierta;
  if (!reproducirSonido) return;
  IT_Puerta::SonidoAlternar(*this, Sonido(tipoDeSonido), _abierta);
  _cerrojoAbierto = true;
}

void IT_DoorAnim::Abrir_PuertaConCerrojo() {
  _abierta = !_abierta;
  IT_Puerta::SonidoDesbloquear(*this, Sonido(tipoDeSonido));
  if (engine::NavMeshObstacle* o = navMeshObstacle.get()) o->setEnabled(false);
  _cerrojoAbierto = true;
  VisibleParaMano = false;
}

void IT_DoorAnim::PuertaCerrada() {
  IT_Puerta::Observar(observacion);
  IT_Puerta::SonidoCerrada(*this, Sonido(tipoDeSonido));
}

void IT_DoorAnim::fixedUpdate() {
  if (engine::Animator* a = animador.get()) a->setInteger(parametroAnimador, _abierta ? 1 : 0);
  if (_abierta && collider) collider->isTrigger = true;
}

void IT_DoorAnim::update() {
  engine::Collider* c = collider.get();
  if (!c) return;
  if (_abierta) {
    c->isTrigger = true;
  } else if (std::fabs(IT_Puerta::AnguloEnEje(transform(), static_cast<int>(eje))) < 1.0f &&
             !jugadorDentro) {
    c->isTrigger = false;
  }
}

void IT_DoorAnim::onTriggerEnter(engine::Collider& other) {
  if (IT_Puerta::EsJugador(other)) jugadorDentro = true;
  if (IT_Puerta::EsEnemigo(other)) InformarEnemigo();
}

void IT_DoorAnim::onTriggerExit(engine::Collider& other) {
  if (IT_Puerta::EsJugador(other)) jugadorDentro = false;
}

void IT_DoorAnim::onCollisionEnter(const engine::Collision& collision) {
  if (collision.compareTag(ES_Tags::Enemigo)) InformarEnemigo();
}

void IT_DoorAnim::InformarEnemigo() {
  if (!interaccionaConEnemigo) return;
  if (EN_Enemigo* e = enemigo.get())
    e->Informar_AbrirPuerta(*this);
  else
    engine::Log::error("IT_DoorAnim on '" + name() + "': the level has no EN_Enemigo to tell");
}
