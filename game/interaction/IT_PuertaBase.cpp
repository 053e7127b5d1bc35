/*
 * Decides what an interaction does to a door and keeps its collider, sounds, caption and enemy
 * notice in step with the open flag. Interaccionar tests the block, the once-only rule and the
 * lock in that order, then calls one of the two opening methods that the door kinds override.
 * Those toggle `_abierta` first and finish in TrasAlternar or Desbloquear, and the update steps
 * then set the collider from the flag. The caption, sound and key helpers reach the level's shared
 * objects through static references, and log an error when one they need is absent.
 */
#include "game/interaction/IT_PuertaBase.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/audio/ST_Audio.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/core/ES_Utilidades.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/hud/UI_Canvas.h"
#include "game/hud/UI_Observacion.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_Posicion.h"

CASA_REFLECT(IT_PuertaBase, "IT_PuertaBase") {
  t.field("positivo", &IT_PuertaBase::positivo);
  t.field("abiertaPorDefecto", &IT_PuertaBase::abiertaPorDefecto);
  t.field("abrirSoloUnaVez", &IT_PuertaBase::abrirSoloUnaVez);
  t.field("visibleParaMano", &IT_PuertaBase::visibleParaMano);
  t.field("llave", &IT_PuertaBase::llave);
  t.field("cerradaConLlave", &IT_PuertaBase::cerradaConLlave);
  t.field("observacion", &IT_PuertaBase::observacion);
  t.field("interaccionaConEnemigo", &IT_PuertaBase::interaccionaConEnemigo);
  t.field("bloqueada", &IT_PuertaBase::bloqueada);
  t.field("_abierta", &IT_PuertaBase::_abierta);
  t.field("_cerrojoAbierto", &IT_PuertaBase::_cerrojoAbierto);
  t.field("posicion", &IT_PuertaBase::posicion);
  t.op("Abrir_PuertaSinCerrojo", &IT_PuertaBase::Abrir_PuertaSinCerrojo);
  t.op("Abrir_PuertaConCerrojo", &IT_PuertaBase::Abrir_PuertaConCerrojo);
  t.op("PuertaCerrada", &IT_PuertaBase::PuertaCerrada);
}

void IT_PuertaBase::awake() {
  if (rasgos.avisaAlEnemigo) enemigo = world().findObjectOfType<EN_Enemigo>();
  // A reference, because a subclass may supply its own field: the assignment has to fill the same
  // slot that the update steps read.
  engine::Ref<engine::Collider>& collider = ColliderPuerta();
  collider = getComponent<engine::Collider>();
  if (!collider) logError("no collider on the door's object");
}

// Desbloquear turns the icon off without touching `visibleParaMano`, so this step puts the
// configured value back when it runs again.
void IT_PuertaBase::onEnable() { VisibleParaMano = visibleParaMano; }

void IT_PuertaBase::Interaccionar(TipoAccion accion, bool seSolto) {
  // Runs ahead of the action filter, so the spot is told of releases and of other actions as well.
  if (OJ_Posicion* p = posicion.get()) p->Interaccionar();
  // An on-screen button sends a press and a release; acting on both would open the door and close
  // it again.
  if (accion != TipoAccion::Recoger || seSolto) return;
  if (bloqueada) {
    Observar(observacion);
    return;
  }
  // Stops only the closing: a once-only door that is still shut goes on to the lock test.
  if (abrirSoloUnaVez && _abierta) return;
  // Once `_cerrojoAbierto` is set the key is no longer looked for, so it may be dropped or used up
  // after the first opening.
  if (!cerradaConLlave || _cerrojoAbierto) {
    Abrir_PuertaSinCerrojo(true);
  } else if (CarteraContiene(*this, llave.get())) {
    // Both branches leave the lock opened: the first through Desbloquear, the second because
    // TrasAlternar sets the flag when called with sound.
    if (rasgos.llaveDesbloquea)
      Abrir_PuertaConCerrojo();
    else
      Abrir_PuertaSinCerrojo(true);
  } else {
    PuertaCerrada();
  }
}

void IT_PuertaBase::PuertaCerrada() {
  Observar(observacion);
  SonidoCerrada(*this, Sonido());
}

void IT_PuertaBase::TrasAlternar(bool reproducirSonido) {
  // A silent toggle also leaves the lock flag alone, so a locked door moved this way still wants
  // its key at the next interaction.
  if (!reproducirSonido) return;
  // Reads `_abierta` as the new state, so callers must toggle before they call this.
  SonidoAlternar(*this, Sonido(), _abierta);
  _cerrojoAbierto = true;
}

void IT_PuertaBase::Desbloquear() {
  SonidoDesbloquear(*this, Sonido());
  _cerrojoAbierto = true;
  VisibleParaMano = false;
}

void IT_PuertaBase::fixedUpdate() {
  // Only the change to a trigger is made here; turning solid again waits for the tests in update.
  if (engine::Collider* c = ColliderPuerta().get(); c && _abierta) c->isTrigger = true;
}

void IT_PuertaBase::update() {
  engine::Collider* c = ColliderPuerta().get();
  if (!c) return;
  if (_abierta) {
    c->isTrigger = true;
  } else if (HojaCerrada() && !jugadorDentro) {
    // Turning solid around the player would trap them in the leaf.
    c->isTrigger = false;
  }
}

void IT_PuertaBase::onTriggerEnter(engine::Collider& other) {
  if (EsJugador(other)) jugadorDentro = true;
  if (EsEnemigo(other)) InformarEnemigo();
}

void IT_PuertaBase::onTriggerExit(engine::Collider& other) {
  if (EsJugador(other)) jugadorDentro = false;
}

// Contact arrives here while the collider is solid and through onTriggerEnter while it is a
// trigger, so the enemy is reported in both states.
void IT_PuertaBase::onCollisionEnter(const engine::Collision& collision) {
  if (collision.compareTag(ES_Tags::Enemigo)) InformarEnemigo();
}

void IT_PuertaBase::InformarEnemigo() {
  // The trait is fixed by the door class and the flag is set per door; both must be on. Testing
  // them first keeps doors that never looked for an enemy from logging its absence.
  if (!rasgos.avisaAlEnemigo || !interaccionaConEnemigo) return;
  if (EN_Enemigo* e = enemigo.get())
    Avisar(*e);
  else
    logError("the level has no EN_Enemigo to tell");
}

engine::Ref<engine::Animator> IT_PuertaBase::BuscarAnimador() const {
  engine::Animator* a = getComponentInParent<engine::Animator>();
  if (!a) logError("no animator on the door or its parents");
  return a;
}

void IT_PuertaBase::MostrarEnAnimador(const engine::Ref<engine::Animator>& animador) const {
  if (engine::Animator* a = animador.get()) a->setInteger(parametroAnimador, _abierta ? 1 : 0);
}

// Takes a number because each door class has its own enum. IT_PuertaA's NoSound, 3, lands on
// Metal, for which the sound methods below have no case, so it stays silent.
IT_PuertaBase::SonidoPuerta IT_PuertaBase::SonidoBasico(int tipo) {
  switch (tipo) {
    case 0:
      return SonidoPuerta::Madera;
    case 1:
      return SonidoPuerta::Tejido;
    default:
      return SonidoPuerta::Metal;
  }
}

// --- Shared by the door kinds and the drawer ---

engine::Vector3 IT_PuertaBase::AngulosLocales(const engine::Transform& t) {
  const engine::Vector3 e = t.localEulerAngles();
  return {ES_Utilidades::Angulo(e.x), ES_Utilidades::Angulo(e.y), ES_Utilidades::Angulo(e.z)};
}

float IT_PuertaBase::AnguloEnEje(const engine::Transform& t, int eje) {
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

// The open angle replaces the closed one on the chosen axis and is not added to it: closed (0, 10,
// 0), axis 1, 90 degrees and `positivo` false give (0, -90, 0). An axis outside 0 to 2 gives the
// zero rotation.
engine::Vector3 IT_PuertaBase::RotacionAbierta(int eje, float grados, bool positivo,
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

float IT_PuertaBase::Progreso(double ahora, double inicio, float duracion) {
  // Written as a negation so that a NaN duration ends here too, along with zero and negative ones.
  if (!(duracion > 0.0f)) return 1.0f;
  // Subtracted as doubles, so a long session does not coarsen the fraction. Start 10, now 11.75
  // and duration 3.5 give 0.5; past the end the result exceeds 1.
  return static_cast<float>((ahora - inicio) / duracion);
}

// Eases from the present angle, not from where the swing began, so repeated calls add up: at 0
// with target 90, p 0.5 gives 45, and a second call with the same p gives 67.5. A door reversed
// halfway therefore needs no stored starting pose.
void IT_PuertaBase::Girar(engine::Transform& t, const engine::Vector3& objetivo, float p) {
  const engine::Vector3 actual = AngulosLocales(t);
  t.setLocalEulerAngles({engine::mathf::smoothStep(actual.x, objetivo.x, p),
                         engine::mathf::smoothStep(actual.y, objetivo.y, p),
                         engine::mathf::smoothStep(actual.z, objetivo.z, p)});
}

void IT_PuertaBase::Observar(const std::string& texto) {
  UI_Canvas* canvas = UI_Canvas::canvas.get();
  UI_Observacion* o = canvas ? canvas->observacion.get() : nullptr;
  if (!o) {
    engine::Log::error("door caption '" + texto + "': the level has no UI_Canvas caption");
    return;
  }
  o->Observar(texto);
}

// `clip` names a member of Sonidos and is read only once that object is known to exist, so callers
// can pass it without checking.
void IT_PuertaBase::Reproducir(const engine::Component& origen, ClipSonidos clip, float volumen) {
  Sonidos* s = Sonidos::sonidos.get();
  ST_Audio* audio = ST_Audio::audio.get();
  if (!s || !audio) {
    engine::Log::error("'" + origen.name() +
                       "': the level has no Sonidos or ST_Audio to play with");
    return;
  }
  ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  // A missing ES_EstadoEscena does not stop the sound; null is passed in place of its
  // `audioGlobal`.
  audio->ReproducirAudioEnPosicion(s->*clip, origen.transform().position(), volumen,
                                   estado ? estado->audioGlobal : nullptr);
}

void IT_PuertaBase::SonidoAlternar(const engine::Component& puerta, SonidoPuerta tipo,
                                   bool abierta) {
  switch (tipo) {
    case SonidoPuerta::Madera:
      Reproducir(puerta, abierta ? &Sonidos::puerta_abriendose : &Sonidos::puerta_cerrandose,
                 0.475f);
      return;
    case SonidoPuerta::Tejido:
      Reproducir(puerta, &Sonidos::puerta_metal_abrir, 0.2f);
      return;
    case SonidoPuerta::StandDoor:
      Reproducir(puerta, abierta ? &Sonidos::stdoorOpen : &Sonidos::stdoorClose, 0.475f);
      return;
    case SonidoPuerta::MiniMeta:
      Reproducir(puerta, abierta ? &Sonidos::OpenMetFence : &Sonidos::CloseMetFence, 0.475f);
      return;
    case SonidoPuerta::Locker:
      Reproducir(puerta, abierta ? &Sonidos::OpenLocker : &Sonidos::CloseLocker, 0.475f);
      return;
    default:
      return;
  }
}

// Where a set has two clips, both are requested at once, the locked or closing one more quietly
// than the opening one.
void IT_PuertaBase::SonidoDesbloquear(const engine::Component& puerta, SonidoPuerta tipo) {
  switch (tipo) {
    case SonidoPuerta::Madera:
      Reproducir(puerta, &Sonidos::puerta_cerrada, 0.3f);
      Reproducir(puerta, &Sonidos::puerta_abriendose, 0.475f);
      return;
    case SonidoPuerta::Tejido:
      Reproducir(puerta, &Sonidos::puerta_metal_abrir, 0.2f);
      return;
    case SonidoPuerta::StandDoor:
      Reproducir(puerta, &Sonidos::stdoorClose, 0.3f);
      Reproducir(puerta, &Sonidos::stdoorOpen, 0.475f);
      return;
    case SonidoPuerta::MiniMeta:
      Reproducir(puerta, &Sonidos::CloseMetFence, 0.3f);
      Reproducir(puerta, &Sonidos::OpenMetFence, 0.475f);
      return;
    default:
      return;
  }
}

void IT_PuertaBase::SonidoCerrada(const engine::Component& puerta, SonidoPuerta tipo) {
  if (tipo == SonidoPuerta::Madera) Reproducir(puerta, &Sonidos::puerta_cerrada, 0.3f);
}

bool IT_PuertaBase::CarteraContiene(const engine::Component& puerta, const IT_Interactivo* llave) {
  IT_Cartera* cartera = IT_Cartera::cartera.get();
  if (!cartera) {
    engine::Log::error("'" + puerta.name() + "': the level has no IT_Cartera to look for the key");
    return false;
  }
  // A locked door with no key assigned passes null, which Contiene logs and answers with false, so
  // the door stays locked.
  return cartera->Contiene(llave);
}

bool IT_PuertaBase::EsJugador(const engine::Component& c) { return c.compareTag(ES_Tags::Jugador); }

bool IT_PuertaBase::EsEnemigo(const engine::Component& c) { return c.compareTag(ES_Tags::Enemigo); }
