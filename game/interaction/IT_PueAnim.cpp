#include "game/interaction/IT_PueAnim.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "game/interaction/IT_DoorAnim.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_Posicion.h"

namespace {

IT_Puerta::TipoDeSonido Sonido(IT_PueAnim::TipoDeSonido t) {
  switch (t) {
    case IT_PueAnim::TipoDeSonido::Madera:
      return IT_Puerta::TipoDeSonido::Madera;
    case IT_PueAnim::TipoDeSonido::Tejido:
      return IT_Puerta::TipoDeSonido::Tejido;
    default:
      return IT_Puerta::TipoDeSonido::Metal;
  }
}

}  // namespace

CASA_REFLECT(IT_PueAnim, "IT_PueAnim") {
  t.field("eje", &IT_PueAnim::eje);
  t.field("grados", &IT_PueAnim::grados);
  t.field("positivo", &IT_PueAnim::positivo);
  t.field("abiertaPorDefecto", &IT_PueAnim::abiertaPorDefecto);
  t.field("abrirSoloUnaVez", &IT_PueAnim::abrirSoloUnaVez);
  t.field("visibleParaMano", &IT_PueAnim::visibleParaMano);
  t.field("tipoDeSonido", &IT_PueAnim::tipoDeSonido);
  t.field("llave", &IT_PueAnim::llave);
  t.field("navMeshObstacle", &IT_PueAnim::navMeshObstacle);
  t.field("cerradaConLlave", &IT_PueAnim::cerradaConLlave);
  t.field("observacion", &IT_PueAnim::observacion);
  t.field("interaccionaConEnemigo", &IT_PueAnim::interaccionaConEnemigo);
  t.field("bloqueada", &IT_PueAnim::bloqueada);
  t.field("_abierta", &IT_PueAnim::_abierta);
  t.field("_cerrojoAbierto", &IT_PueAnim::_cerrojoAbierto);
  t.field("posicion", &IT_PueAnim::posicion);
  t.op("Abrir_PuertaSinCerrojo", &IT_PueAnim::Abrir_PuertaSinCerrojo);
  t.op("Abrir_PuertaConCerrojo", &IT_PueAnim::Abrir_PuertaConCerrojo);
  t.op("PuertaCerrada", &IT_PueAnim::PuertaCerrada);
}

void IT_PueAnim::awake() {
  animador = getComponentInParent<engine::Animator>();
  colliderPuerta = getComponent<engine::Collider>();
  if (auto* propio = getComponent<engine::NavMeshObstacle>()) navMeshObstacle = propio;
  if (!animador)
    engine::Log::error("IT_PueAnim on '" + name() + "': no animator on the door or its parents");
  if (!colliderPuerta)
    engine::Log::error("IT_PueAnim on '" + name() + "': no collider on the door's object");
}

void IT_PueAnim::onEnable() { VisibleParaMano = visibleParaMano; }

void IT_PueAnim::start() {
  rotacionCerrada = IT_Puerta::AngulosLocales(transform());
  if (!abiertaPorDefecto) return;
  transform().setLocalEulerAngles(ObtenerRotacion());
  _abierta = true;
}

engine::Vector3 IT_PueAnim::ObtenerRotacion() const {
  return IT_Puerta::RotacionAbierta(static_cast<int>(eje), grados, positivo, rotacionCerrada);
}

void IT_PueAnim::Interaccionar(TipoAccion accion, bool seSolto) {
  if (OJ_Posicion* p = posicion.get()) p->Interaccionar();
  if (accion != TipoAccion::Recoger || seSolto) return;
  if (bloqueada) {
    IT_Puerta::Observar(observacion);
    return;
  }
  if (abrirSoloUnaVez && _abierta) return;
  // A carried key opens it like an unlocked door: the lock needs no sound of its own.
  if (!cerradaConLlave || _cerrojoAbierto || IT_Puerta::CarteraContiene(*this, llave.get()))
    Abrir_PuertaSinCerrojo(true);
  else
    PuertaCerrada();
}

void IT_PueAnim::Abrir_PuertaSinCerrojo(bool reproducirSonido) {
  _abierta = !_abierta;
  tiempoInicio = time().timeAsDouble();
  if (!reproducirSonido) return;
  IT_Puerta::SonidoAlternar(*this, Sonido(tipoDeSonido), _abierta);
  _cerrojoAbierto = true;
}

void IT_PueAnim::Abrir_PuertaConCerrojo() {
  _abierta = !_abierta;
  tiempoInicio = time().timeAsDouble();
  IT_Puerta::SonidoDesbloquear(*this, Sonido(tipoDeSonido));
  if (engine::NavMeshObstacle* o = navMeshObstacle.get()) o->setEnabled(false);
  _cerrojoAbierto = true;
  VisibleParaMano = false;
}

void IT_PueAnim::PuertaCerrada() {
  IT_Puerta::Observar(observacion);
  IT_Puerta::SonidoCerrada(*this, Sonido(tipoDeSonido));
}

void IT_PueAnim::fixedUpdate() {
  const float p = IT_Puerta::Progreso(time().timeAsDouble(), tiempoInicio, duracion);
  IT_Puerta::Girar(transform(), _abierta ? ObtenerRotacion() : rotacionCerrada, p);
  if (_abierta && colliderPuerta) colliderPuerta->isTrigger = true;
  if (engine::Animator* a = animador.get())
    a->setInteger(IT_DoorAnim::parametroAnimador, _abierta ? 1 : 0);
}

void IT_PueAnim::update() {
  engine::Collider* c = colliderPuerta.get();
  if (!c) return;
  if (_abierta) {
    c->isTrigger = true;
  } else if (std::fabs(IT_Puerta::AnguloEnEje(transform(), static_cast<int>(eje))) < 1.0f &&
             !jugadorDentro) {
    c->isTrigger = false;
  }
}

void IT_PueAnim::onTriggerEnter(engine::Collider& other) {
  if (IT_Puerta::EsJugador(other)) jugadorDentro = true;
}

void IT_PueAnim::onTriggerExit(engine::Collider& other) {
  if (IT_Puerta::EsJugador(other)) jugadorDentro = false;
}
