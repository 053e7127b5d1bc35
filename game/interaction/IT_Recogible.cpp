/*
 * Carries an item through placement at start, pick-up, release and landing. Interaccionar sends
 * the player's actions to Recoger, which hangs the item on the arm with its collider and physics
 * off, and to Soltar, which frees it and sets it falling. The flags _recodigo, cayendo, aterrizo
 * and posicionadoEnSuelo link these steps: onCollisionEnter reads them so that one release gives
 * at most one landing. The arm, the IT_Cartera slot and the audio are looked up at each use, so a
 * level that lacks one loses that step rather than the whole call, except that Recoger needs the
 * arm.
 */
#include "game/interaction/IT_Recogible.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/audio/ST_Audio.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/core/ES_Utilidades.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/hud/FloatingUINew.h"
#include "game/hud/UI_Canvas.h"
#include "game/hud/UI_Observacion.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/OJ_Contenido.h"
#include "game/player/JG_Jugador.h"

// The events lo_Recogio and lo_Solto are not listed; listeners join them in code, as IT_Remarcar
// does.
CASA_REFLECT(IT_Recogible, "IT_Recogible") {
  t.field("rigidbody", &IT_Recogible::rigidbody);
  t.field("tipoDeSonido", &IT_Recogible::tipoDeSonido);
  t.field("observar", &IT_Recogible::observar);
  t.field("observacion", &IT_Recogible::observacion);
  t.field("posicionBrazo", &IT_Recogible::posicionBrazo);
  t.field("rotacionBrazo", &IT_Recogible::rotacionBrazo);
  t.field("escalaBrazo", &IT_Recogible::escalaBrazo);
  t.field("lado", &IT_Recogible::lado);
  t.field("grupo", &IT_Recogible::grupo);
  t.field("posicionarseAleatoriamente", &IT_Recogible::posicionarseAleatoriamente);
  t.field("hacerHijo", &IT_Recogible::hacerHijo);
  t.op("Suprimir", &IT_Recogible::Suprimir);
  t.op("ObtenerInformacionTransform", &IT_Recogible::ObtenerInformacionTransform);
}

namespace {

using Clips = Sonidos::Clips;

// A null clips means the kind has no landing sound, which Aterrizar treats differently from a list
// that exists but is empty. The pointer refers into Sonidos and owns nothing.
struct SonidoDeCaida {
  const Clips* clips = nullptr;
  float volumen = 0;
};

// The switch has no default, so a compiler can warn about a kind left out; the last return covers
// values outside the enum.
SonidoDeCaida SonidoPara(IT_Recogible::TipoDeSonido tipo, const Sonidos& s) {
  using T = IT_Recogible::TipoDeSonido;
  switch (tipo) {
    case T::Vidrio:
      return {&s.caida_botella, 0.25f};
    case T::Metal:
      return {&s.caida_metal, 0.5f};
    case T::Sugar:
      return {&s.SugarDrop, 0.5f};
    case T::Card:
      return {&s.CardDrop, 0.5f};
    case T::Stick:
      return {&s.StickDrop, 0.5f};
    case T::Lollipop:
      return {&s.lolliDrop, 0.5f};
    case T::Lever:
      return {&s.MetLeverDrop, 0.5f};
    case T::SinSonido:
    case T::Diskette:
      return {};
  }
  return {};
}

std::shared_ptr<engine::AudioMixerGroup> GrupoGlobal() {
  const ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  return estado ? estado->audioGlobal : nullptr;
}

// Takes the caller's name as text because a free function has no object to log through.
void Reproducir(const std::shared_ptr<engine::AudioClip>& clip, const engine::Vector3& posicion,
                float volumen, const std::string& quien) {
  ST_Audio* audio = ST_Audio::audio.get();
  if (!audio) {
    engine::Log::error(quien + ": the level has no ST_Audio to play through");
    return;
  }
  audio->ReproducirAudioEnPosicion(clip, posicion, volumen, GrupoGlobal());
}

}  // namespace

void IT_Recogible::awake() {
  // Overwrites the reflected field with the object's own component, so a body assigned there does
  // not outlast awake.
  rigidbody = getComponent<engine::Rigidbody>();
  collider = getComponent<engine::Collider>();
  FloatingUIB = getComponent<FloatingUINew>();
  jugador = world().findObjectOfType<JG_Jugador>();
  enemigo = world().findObjectOfType<EN_Enemigo>();
  contenido = world().findObjectOfType<OJ_Contenido>();
  if (rigidbody)
    rigidbody->collisionDetection = engine::CollisionDetection::discrete;
  else
    logError("the item has no Rigidbody");
}

void IT_Recogible::start() {
  // Relies on awake having already found the OJ_Contenido.
  if (posicionarseAleatoriamente) TomarPosicionAleatoria();
}

void IT_Recogible::TomarPosicionAleatoria() {
  OJ_Contenido* registro = contenido.get();
  if (!registro) {
    logError("asks for a random place but the level has no OJ_Contenido");
    return;
  }
  // With no spot the item stays where the scene put it.
  OJ_Posicion* spot = registro->ObtenerPosicion_Elemento(grupo);
  if (!spot) return;
  engine::Transform& t = transform();
  // World angles, read before any change of parent. The first branch keeps their x and z and draws
  // a new yaw; the second reuses them as local angles, so an upright item with yaw 30 on an
  // upright spot with yaw 90 ends at world yaw 120.
  const engine::Vector3 angulos = t.eulerAngles();
  if (!hacerHijo) {
    t.setPosition(spot->transform().position());
    t.setEulerAngles({angulos.x, random().range(-90.0f, 90.0f), angulos.z});
    return;
  }
  // Also registers this item with the spot, so that the spot's Interaccionar can switch it on
  // later. The branch above takes a position only and registers nothing.
  engine::Transform& destino = spot->ObtenerPosicion(this);
  posicionAsignada = &destino;
  t.setParent(&destino, true);
  t.setLocalPosition(engine::Vector3::zero());
  t.setLocalEulerAngles(angulos);
  if (rigidbody) rigidbody->collisionDetection = engine::CollisionDetection::discrete;
}

void IT_Recogible::Interaccionar(TipoAccion accion, bool seSolto) {
  switch (accion) {
    case TipoAccion::DejarEnSuelo:
      // Both release actions are ignored unless this item is in the hand.
      if (_recodigo) Soltar(Caida::PosicionarEnSuelo);
      break;
    case TipoAccion::Soltar:
      if (_recodigo) Soltar(_caidaSoltar);
      break;
    case TipoAccion::Recoger: {
      if (seSolto || _recodigo) break;
      // The held item must go first: its Soltar calls Desactivar on the same arm, and after
      // Recoger that call would hit the new item's Activar.
      SoltarElementoEnMano();
      Recoger(JG_Brazo::ObjetoNinguno);
      break;
    }
    default:
      break;
  }
}

void IT_Recogible::SoltarElementoEnMano() {
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  if (!cartera || !cartera->ContieneAlgo()) return;
  // What is held may be something other than an IT_Recogible; then nothing is let go here.
  if (IT_Recogible* enMano = cartera->Obtener_ElementoEnCartera<IT_Recogible>())
    enMano->Soltar(enMano->_caidaIntercambiar);
}

// Logs the missing arm under the operation's name and returns null, so each caller decides whether
// it can go on: Recoger gives up, while Soltar and Suprimir only skip the arm step.
JG_Brazo* IT_Recogible::Brazo(const char* operacion) const {
  const JG_Jugador* j = jugador.get();
  JG_Brazo* brazo = j ? j->brazo.get() : nullptr;
  if (!brazo) logError(std::string(operacion) + " needs the player's arm (JG_Jugador::brazo)");
  return brazo;
}

void IT_Recogible::Recoger(const std::string& ObjetoBrazo) {
  // The arm is checked before anything is changed, so a failed pick-up leaves layer, collider,
  // body and flags as they were.
  JG_Brazo* brazo = Brazo("Recoger");
  engine::GameObject* animado = brazo ? brazo->brazoAnimado.get() : nullptr;
  if (!animado) {
    // Nowhere to carry it: the item stays where it lies.
    if (brazo) logError("the arm has no brazoAnimado");
    return;
  }
  if (observar) {
    const UI_Canvas* canvas = UI_Canvas::canvas.get();
    if (UI_Observacion* o = canvas ? canvas->observacion.get() : nullptr)
      o->Observar(observacion);
    else
      logError("no caption (UI_Canvas::observacion)");
  }
  // Layer 0 applies while the item is carried; Soltar puts it on the Interactivo layer.
  gameObject().setLayer(0);
  if (engine::Collider* c = collider.get()) {
    c->setEnabled(false);
    // The hint is handled inside the collider test, here and in Soltar, so an item without a
    // collider leaves its hint untouched.
    if (FloatingUINew* hint = FloatingUIB.get()) {
      hint->noHand = false;
      if (hint->uiUse) hint->uiUse->setEnabled(false);
      hint->Ready = false;
    }
  }
  if (engine::Rigidbody* rb = rigidbody.get()) {
    rb->collisionDetection = engine::CollisionDetection::discrete;
    // A kinematic body is not moved by gravity or contacts, so the item can follow the arm's
    // transform.
    rb->isKinematic = true;
    rb->useGravity = false;
  }
  engine::Transform& t = transform();
  t.setParent(&animado->transform(), true);
  t.setLocalPosition(posicionBrazo);
  t.setLocalEulerAngles(rotacionBrazo);
  // Must be read before the arm scale is written on the next line, or Soltar would give the
  // released item its size in the arm instead of its own.
  escalaGlobalOriginal = t.lossyScale();
  t.setLocalScale({escalaBrazo, escalaBrazo, escalaBrazo});
  if (IT_Cartera* cartera = IT_Cartera::cartera.get())
    cartera->Asignar_ElementoEnCartera(this);
  else
    logError("the level has no IT_Cartera");
  // With a named model the arm is given no item and this object is switched off; Soltar notices
  // the inactive object and switches it on again.
  if (ObjetoBrazo != JG_Brazo::ObjetoNinguno) {
    brazo->Activar(nullptr, lado, ObjetoBrazo);
    if (rigidbody) rigidbody->collisionDetection = engine::CollisionDetection::discrete;
    gameObject().setActive(false);
  } else {
    brazo->Activar(this, lado, JG_Brazo::ObjetoNinguno);
  }
  // Catching an item in mid-air ends its fall, so Cayendo() is false while it is carried.
  cayendo = false;
  _recodigo = true;
  if (const Sonidos* s = Sonidos::sonidos.get())
    Reproducir(s->agarrarObjeto_1, t.position(), 0.15f, "IT_Recogible on '" + name() + "'");
  // Raised last, so listeners find the item already in the arm and Recogido() true.
  lo_Recogio.invoke();
}

void IT_Recogible::Soltar(Caida caida) {
  // Cleared on every release, or an earlier set-down would silence the landing of a later throw.
  posicionadoEnSuelo = false;
  if (!gameObject().activeSelf()) {
    if (rigidbody) rigidbody->collisionDetection = engine::CollisionDetection::continuous;
    gameObject().setActive(true);
  }
  gameObject().setLayer(Capa(ES_Tags::Interactivo));
  if (engine::Collider* c = collider.get()) {
    c->setEnabled(true);
    if (FloatingUINew* hint = FloatingUIB.get()) {
      hint->noHand = true;
      hint->Ready = true;
    }
  }
  // Only this item's slot: an object in use (a hiding place) must still get the next "leave".
  if (IT_Cartera* cartera = IT_Cartera::cartera.get()) cartera->Quitar(*this);
  if (JG_Brazo* brazo = Brazo("Soltar")) brazo->Desactivar();
  engine::Transform& t = transform();
  t.setParent(nullptr, true);
  // A zero scale was never taken at a pick-up; writing it would flatten the item.
  if (escalaGlobalOriginal.x != 0 && escalaGlobalOriginal.y != 0 && escalaGlobalOriginal.z != 0)
    ES_Utilidades::AsignarEscalaGlobal(t, escalaGlobalOriginal);
  // The body has to be dynamic again before the switch below, because Lanzar gives it a velocity
  // that a kinematic body would not follow. Continuous detection keeps a fast item from passing
  // through thin geometry between two physics steps.
  if (engine::Rigidbody* rb = rigidbody.get()) {
    rb->isKinematic = false;
    rb->useGravity = true;
    rb->collisionDetection = engine::CollisionDetection::continuous;
  }
  switch (caida) {
    case Caida::PosicionarEnSuelo:
      // Makes the coming landing silent: Aterrizar skips both the enemy's noise and the clip when
      // this is set.
      posicionadoEnSuelo = true;
      PosicionarEnSuelo();
      break;
    case Caida::EjercerFuerza:
      Lanzar();
      break;
    case Caida::DejarCaer:
      break;
  }
  _recodigo = false;
  cayendo = true;
  // Re-arms the landing. cayendo stays true after touchdown, so it is aterrizo that tells a
  // falling item from a landed one.
  aterrizo = false;
  lo_Solto.invoke();
}

void IT_Recogible::PosicionarEnSuelo() {
  engine::Transform& t = transform();
  // Only the Estatico layer counts as floor, so the ray passes over this item, which Soltar has
  // just put on Interactivo.
  const std::uint32_t capas = world().layers().mask({ES_Tags::Estatico});
  const auto golpe = engine::PhysicsWorld::of(world()).raycast(
      t.position(), engine::Vector3::down(), alcanceSuelo, capas);
  // No floor within reach: the item keeps its place and falls from there.
  if (!golpe) return;
  // The yaw is kept and the tilt dropped, so the item stands upright facing as before. With floor
  // at height 0.2 it is placed at 0.32.
  const float yaw = t.eulerAngles().y;
  t.setPosition(golpe->point + engine::Vector3(0, alturaSobreSuelo, 0));
  t.setEulerAngles({0, yaw, 0});
}

void IT_Recogible::Lanzar() {
  const ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  const engine::Camera* camara = estado ? estado->camaraPrincipal.get() : nullptr;
  engine::Rigidbody* rb = rigidbody.get();
  // A missing Rigidbody is not logged here, since awake has already reported it.
  if (!camara || !rb) {
    // Without a view to throw along, the item is let fall.
    if (!camara) logError("no main camera (ES_EstadoEscena::camaraPrincipal) to throw along");
    return;
  }
  // Sets the velocity directly instead of applying a force, so the item's mass does not change the
  // throw.
  rb->setVelocity(camara->transform().forward() * velocidadLanzamiento);
  engine::Random& r = random();
  // The integer range excludes its upper end, as the index draw in OJ_Contenido also requires, so
  // each axis spins at a whole number from -3 to 2. All three can be 0, which gives a throw
  // without spin.
  const int x = r.range(-3, 3);
  const int y = r.range(-3, 3);
  const int z = r.range(-3, 3);
  rb->setAngularVelocity({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
}

void IT_Recogible::Suprimir() {
  if (IT_Cartera* cartera = IT_Cartera::cartera.get()) cartera->Quitar(*this);
  if (rigidbody) rigidbody->collisionDetection = engine::CollisionDetection::discrete;
  gameObject().setActive(false);
  // OJ_Posicion::Interaccionar reads this through Suprimido() and then leaves the object off when
  // its door or drawer is used.
  suprimido = true;
  if (JG_Brazo* brazo = Brazo("Suprimir")) brazo->Desactivar();
}

void IT_Recogible::ObtenerInformacionTransform() {
  const engine::Transform& t = transform();
  posicionBrazo = t.localPosition();
  rotacionBrazo = t.localEulerAngles();
  // One axis is enough because Recoger writes escalaBrazo to all three: a local scale of (0.4,
  // 0.5, 0.6) is stored as 0.4.
  escalaBrazo = t.localScale().x;
}

void IT_Recogible::onCollisionEnter(const engine::Collision& collision) {
  if (!collision.compareTag(ES_Tags::Suelo) && !collision.compareTag(ES_Tags::Escalera)) return;
  // Without a release cayendo is false, so an item that merely rests or is bumped at level start
  // stays quiet. aterrizo rejects the bounces after the first contact, and _colisionable lets a
  // derived class turn landings off.
  if (!cayendo || aterrizo || !_colisionable) return;
  Aterrizar();
}

void IT_Recogible::Aterrizar() {
  const engine::Vector3 posicion = transform().position();
  // The noise depends on the kind, not on a clip: a Diskette has no landing sound in SonidoPara,
  // yet the enemy is still told.
  if (tipoDeSonido != TipoDeSonido::SinSonido && !posicionadoEnSuelo) {
    if (EN_Enemigo* e = enemigo.get())
      e->Ruido(posicion, EN_Enemigo::EventoEspecial::Nulo);
    else
      logError("the level has no EN_Enemigo to hear it");
  }
  // Set before the early returns, so the landing is used up even when no sound can be played.
  aterrizo = true;
  if (posicionadoEnSuelo) return;
  const Sonidos* s = Sonidos::sonidos.get();
  if (!s) return;
  const SonidoDeCaida sonido = SonidoPara(tipoDeSonido, *s);
  if (!sonido.clips) return;
  // Random needs at least one clip to choose from, so an empty list is logged and ends here.
  if (sonido.clips->empty()) {
    logError("Sonidos has no landing clips for kind " +
             std::to_string(static_cast<int>(tipoDeSonido)));
    return;
  }
  Reproducir(ES_Utilidades::Random(*sonido.clips, random()), posicion, sonido.volumen,
             "IT_Recogible on '" + name() + "'");
}

// Turns a negative index, meaning an unknown name, into layer 0 with a log entry, so setLayer
// never receives a negative number.
int IT_Recogible::Capa(const std::string& nombre) const {
  const int capa = world().layers().index(nombre);
  if (capa >= 0) return capa;
  logError("the layer table has no layer '" + nombre + "'");
  return 0;
}
