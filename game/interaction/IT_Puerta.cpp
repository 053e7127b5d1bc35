#include "game/interaction/IT_Puerta.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/core/ES_Utilidades.h"
#include "game/core/ST_Audio.h"
#include "game/core/Sonidos.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/hud/UI_Canvas.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_Posicion.h"

CASA_REFLECT(IT_Puerta, "IT_Puerta") {
  t.field("eje", &IT_Puerta::eje);
  t.field("grados", &IT_Puerta::grados);
  t.field("positivo", &IT_Puerta::positivo);
  t.field("abiertaPorDefecto", &IT_Puerta::abiertaPorDefecto);
  t.field("abrirSoloUnaVez", &IT_Puerta::abrirSoloUnaVez);
  t.field("visibleParaMano", &IT_Puerta::visibleParaMano);
  t.field("tipoDeSonido", &IT_Puerta::tipoDeSonido);
  t.field("llave", &IT_Puerta::llave);
  t.field("navMeshObstacle", &IT_Puerta::navMeshObstacle);
  t.field("cerradaConLlave", &IT_Puerta::cerradaConLlave);
  t.field("observacion", &IT_Puerta::observacion);
  t.field("interaccionaConEnemigo", &IT_Puerta::interaccionaConEnemigo);
  t.field("bloqueada", &IT_Puerta::bloqueada);
  t.field("_velocidad", &IT_Puerta::_velocidad);
  t.field("_abierta", &IT_Puerta::_abierta);
  t.field("_cerrojoAbierto", &IT_Puerta::_cerrojoAbierto);
  t.field("posicion", &IT_Puerta::posicion);
  t.field("IEn", &IT_Puerta::IEn);
  t.op("Abrir_PuertaSinCerrojo", &IT_Puerta::Abrir_PuertaSinCerrojo);
  t.op("Abrir_PuertaConCerrojo", &IT_Puerta::Abrir_PuertaConCerrojo);
  t.op("PuertaCerrada", &IT_Puerta::PuertaCerrada);
}

void IT_Puerta::awake() {
  enemigo = world().findObjectOfType<EN_Enemigo>();
  colliderPuerta = getComponent<engine::Collider>();
  if (auto* propio = getComponent<engine::NavMeshObstacle>()) navMeshObstacle = propio;
  if (!colliderPuerta)
    engine::Log::error("IT_Puerta on '" + name() + "': no collider on the door's object");
}

void IT_Puerta::onEnable() { VisibleParaMano = visibleParaMano; }

void IT_Puerta::start() {
  rotacionCerrada = AngulosLocales(transform());
  if (!abiertaPorDefecto) return;
  transform().setLocalEulerAngles(ObtenerRotacion());
  _abierta = true;
}

engine::Vector3 IT_Puerta::ObtenerRotacion() const {
  return RotacionAbierta(static_cast<int>(eje), grados, positivo, rotacionCerrada);
}

void IT_Puerta::Interaccionar(TipoAccion accion, bool seSolto) {
  IEn.invoke();
  if (OJ_Posicion* p = posicion.get()) p->Interaccionar();
  if (accion != TipoAccion::Recoger || seSolto) return;
  if (bloqueada) {
    Observar(observacion);
    return;
  }
  if (abrirSoloUnaVez && _abierta) return;
  if (!cerradaConLlave || _cerrojoAbierto)
    Abrir_PuertaSinCerrojo(true);
  else if (CarteraContiene(*this, llave.get()))
    Abrir_PuertaConCerrojo();
  else
    PuertaCerrada();
}

void IT_Puerta::Abrir_PuertaSinCerrojo(bool reproducirSonido) {
  _abierta = !_abierta;
  tiempoInicio = time().timeAsDouble();
  if (!reproducirSonido) return;
  SonidoAlternar(*this, tipoDeSonido, _abierta);
  _cerrojoAbierto = true;
}

void IT_Puerta::Abrir_PuertaConCerrojo() {
  bloqueada = false;
  _abierta = !_abierta;
  tiempoInicio = time().timeAsDouble();
  SonidoDesbloquear(*this, tipoDeSonido);
  if (engine::NavMeshObstacle* o = navMeshObstacle.get()) o->setEnabled(false);
  _cerrojoAbierto = true;
  VisibleParaMano = false;
}

void IT_Puerta::PuertaCerrada() {
  Observar(observacion);
  SonidoCerrada(*this, tipoDeSonido);
}

void IT_Puerta::fixedUpdate() {
  const float p = Progreso(time().timeAsDouble(), tiempoInicio, _velocidad);
  Girar(transform(), _abierta ? ObtenerRotacion() : rotacionCerrada, p);
  if (_abierta && colliderPuerta) colliderPuerta->isTrigger = true;
}

void IT_Puerta::update() {
  engine::Collider* c = colliderPuerta.get();
  if (!c) return;
  if (_abierta) {
    c->isTrigger = true;
  } else if (std::fabs(AnguloEnEje(transform(), static_cast<int>(eje))) < 1.0f && !jugadorDentro) {
    c->isTrigger = false;
  }
}

void IT_Puerta::onTriggerEnter(engine::Collider& other) {
  if (EsJugador(other)) jugadorDentro = true;
  if (EsEnemigo(other)) InformarEnemigo();
}

void IT_Puerta::onTriggerExit(engine::Collider& other) {
  if (EsJugador(other)) jugadorDentro = false;
}

void IT_Puerta::onCollisionEnter(const engine::Collision& collision) {
  if (collision.compareTag(ES_Tags::Enemigo)) InformarEnemigo();
}

void IT_Puerta::InformarEnemigo() {
  if (!interaccionaConEnemigo) return;
  if (EN_Enemigo* e = enemigo.get())
    e->Informar_AbrirPuerta(*this);
  else
    engine::Log::error("IT_Puerta on '" + name() + "': the level has no EN_Enemigo to tell");
}

// --- Shared by the door kinds and the drawer ---

engine::Vector3 IT_Puerta::AngulosLocales(const engine::Transform& t) {
  const engine::Vector3 e = t.localEulerAngles();
  return {ES_Utilidades::Angulo(e.x), ES_Utilidades::Angulo(e.y), ES_Utilidades::Angulo(e.z)};
}

float IT_Puerta::AnguloEnEje(const engine::Transform& t, int eje) {
  const engine::Vector3 e = AngulosLocales(t);
  switch (eje) {
    case 0:
      return e.x;
    case 2:
      return e.z;
    default:
      return e.y;
  }
}

engine::Vector3 IT_Puerta::RotacionAbierta(int eje, float grados, bool positivo,
                                           const engine::Vector3& rotacionCerrada) {
  const float angulo = positivo ? grados : -grados;
  engine::Vector3 r = rotacionCerrada;
  switch (eje) {
    case 0:
      r.x = angulo;
      return r;
    case 1:
      r.y = angulo;
      return r;
    case 2:
      r.z = angulo;
      return r;
    default:
      return engine::Vector3::zero();
  }
}

float IT_Puerta::Progreso(double ahora, double inicio, float duracion) {
  if (!(duracion > 0.0f)) return 1.0f;
  return static_cast<float>((ahora - inicio) / duracion);
}

void IT_Puerta::Girar(engine::Transform& t, const engine::Vector3& objetivo, float p) {
  const engine::Vector3 actual = AngulosLocales(t);
  t.setLocalEulerAngles({engine::mathf::smoothStep(actual.x, objetivo.x, p),
                         engine::mathf::smoothStep(actual.y, objetivo.y, p),
                         engine::mathf::smoothStep(actual.z, objetivo.z, p)});
}

void IT_Puerta::Observar(const std::string& texto) {
  UI_Canvas* canvas = UI_Canvas::canvas.get();
  UI_Observacion* o = canvas ? canvas->observacion.get() : nullptr;
  if (!o) {
    engine::Log::error("door caption '" + texto + "': the level has no UI_Canvas caption");
    return;
  }
  o->Observar(texto);
}

void IT_Puerta::Reproducir(const engine::Component& origen, ClipSonidos clip, float volumen) {
  Sonidos* s = Sonidos::sonidos.get();
  ST_Audio* audio = ST_Audio::audio.get();
  if (!s || !audio) {
    engine::Log::error("'" + origen.name() +
                       "': the level has no Sonidos or ST_Audio to play with");
    return;
  }
  ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  audio->ReproducirAudioEnPosicion(s->*clip, origen.transform().position(), volumen,
                                   estado ? estado->audioGlobal : nullptr);
}

void IT_Puerta::SonidoAlternar(const engine::Component& puerta, TipoDeSonido tipo, bool abierta) {
  switch (tipo) {
    case TipoDeSonido::Madera:
      Reproducir(puerta, abierta ? &Sonidos::puerta_abriendose : &Sonidos::puerta_cerrandose,
                 0.475f);
      return;
    case TipoDeSonido::Tejido:
      Reproducir(puerta, &Sonidos::puerta_metal_abrir, 0.2f);
      return;
    case TipoDeSonido::StandDoor:
      Reproducir(puerta, abierta ? &Sonidos::stdoorOpen : &Sonidos::stdoorClose, 0.475f);
      return;
    case TipoDeSonido::MiniMeta:
      Reproducir(puerta, abierta ? &Sonidos::OpenMetFence : &Sonidos::CloseMetFence, 0.475f);
      return;
    case TipoDeSonido::Locker:
      Reproducir(puerta, abierta ? &Sonidos::OpenLocker : &Sonidos::CloseLocker, 0.475f);
      return;
    default:
      return;
  }
}

void IT_Puerta::SonidoDesbloquear(const engine::Component& puerta, TipoDeSonido tipo) {
  switch (tipo) {
    case TipoDeSonido::Madera:
      Reproducir(puerta, &Sonidos::puerta_cerrada, 0.3f);
      Reproducir(puerta, &Sonidos::puerta_abriendose, 0.475f);
      return;
    case TipoDeSonido::Tejido:
      Reproducir(puerta, &Sonidos::puerta_metal_abrir, 0.2f);
      return;
    case TipoDeSonido::StandDoor:
      Reproducir(puerta, &Sonidos::stdoorClose, 0.3f);
      Reproducir(puerta, &Sonidos::stdoorOpen, 0.475f);
      return;
    case TipoDeSonido::MiniMeta:
      Reproducir(puerta, &Sonidos::CloseMetFence, 0.3f);
      Reproducir(puerta, &Sonidos::OpenMetFence, 0.475f);
      return;
    default:
      return;
  }
}

void IT_Puerta::SonidoCerrada(const engine::Component& puerta, TipoDeSonido tipo) {
  if (tipo == TipoDeSonido::Madera) Reproducir(puerta, &Sonidos::puerta_cerrada, 0.3f);
}

bool IT_Puerta::CarteraContiene(const engine::Component& puerta, const IT_Interactivo* llave) {
  IT_Cartera* cartera = IT_Cartera::cartera.get();
  if (!cartera) {
    engine::Log::error("'" + puerta.name() + "': the level has no IT_Cartera to look for the key");
    return false;
  }
  return cartera->Contiene(llave);
}

bool IT_Puerta::EsJugador(const engine::Component& c) { return c.compareTag(ES_Tags::Jugador); }

bool IT_Puerta::EsEnemigo(const engine::Component& c) { return c.compareTag(ES_Tags::Enemigo); }
