/*
 * Drives an enemy as three exclusive states, patrol, alert and chase, each a routine started by
 * `ActivarEstado`. Every frame `update` turns sight into a target, gives the target to the
 * navigation agent and tests for a catch; the state routines watch for arrival and choose the next
 * state. Noises and doors come in from other objects. At most one of two targets is set: the
 * constant one for a player in sight, the other for patrol points, noises and the place of a lost
 * player. `_atacando` holds off state changes and movement during a catch.
 */
#include "game/enemy/EN_Enemigo.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "game/audio/ST_AudioHD.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/ES_Tags.h"
#include "game/core/ES_Utilidades.h"
#include "game/enemy/EN_ObjetoEnemigo.h"
#include "game/enemy/EN_Recorrido.h"
#include "game/enemy/EN_Vision.h"
#include "game/enemy/EN_Voces.h"
#include "game/hud/ES_Controles.h"
#include "game/interaction/IT_DoorAnim.h"
#include "game/interaction/IT_Puerta.h"
#include "game/player/JG_Jugador.h"

CASA_REFLECT(EN_Enemigo, "EN_Enemigo") {
  t.field("_jugadorEnZonaEsferica", &EN_Enemigo::_jugadorEnZonaEsferica);
  t.field("_posicionLuegoDeMatarAlJugador", &EN_Enemigo::_posicionLuegoDeMatarAlJugador);
  t.field("puntoLuegoDeMatarAlJugador", &EN_Enemigo::puntoLuegoDeMatarAlJugador);
  t.field("jugador", &EN_Enemigo::jugador);
  t.field("agente", &EN_Enemigo::agente);
  t.field("vision", &EN_Enemigo::vision);
  t.field("recorrido", &EN_Enemigo::recorrido);
  t.field("voces", &EN_Enemigo::voces);
  t.field("audioHD", &EN_Enemigo::audioHD);
  t.field("animator", &EN_Enemigo::animator);
  t.field("distanciaMinimaAtacar", &EN_Enemigo::distanciaMinimaAtacar);
  t.field("StopDelay", &EN_Enemigo::StopDelay);
  // `start` and `Atacar_Corrutina` pass this name and the next one to `invoke` as strings, so a
  // rename here has to be matched there.
  t.op("ComenzarAPatrullar", &EN_Enemigo::ComenzarAPatrullar);
  t.op("ContinuarPatrullando", &EN_Enemigo::ContinuarPatrullando);
  t.op("ContinuarPatrullando_SinVoz", &EN_Enemigo::ContinuarPatrullando_SinVoz);
  t.op("PausarMovimiento", &EN_Enemigo::PausarMovimiento);
  t.op("ReanudarMovimiento", &EN_Enemigo::ReanudarMovimiento);
  t.op("ActivarAgente", &EN_Enemigo::ActivarAgente);
  t.op("DesactivarAgente", &EN_Enemigo::DesactivarAgente);
  t.op("Atacar", &EN_Enemigo::Atacar);
  t.op("AtacarSanamente", &EN_Enemigo::AtacarSanamente);
  t.op("TrueDestination", &EN_Enemigo::TrueDestination);
}

namespace {
using Dificultad = ES_EstadoJuego::Dificultad;

// `patrulla` and `persecucion` are agent speeds; `alerta` and `puertas` are waits in seconds.
struct ValoresDificultad {
  float patrulla, persecucion, alerta, neutralizacion, puertas;
};

std::optional<ValoresDificultad> Valores(Dificultad d) {
  switch (d) {
    case Dificultad::Extremo:
    case Dificultad::Fantasma:
      return ValoresDificultad{1.0f, 1.7f, 5.0f, 20.0f, 0.65f};
    case Dificultad::Dificil:
      return ValoresDificultad{1.0f, 1.7f, 5.5f, 30.0f, 0.8f};
    case Dificultad::Normal:
      return ValoresDificultad{0.9f, 1.35f, 6.25f, 45.0f, 0.9f};
    case Dificultad::Facil:
      return ValoresDificultad{0.7f, 0.9f, 7.0f, 60.0f, 1.1f};
  }
  // Reached just by a value outside the enumerators; the caller then keeps the values it already
  // has.
  return std::nullopt;
}
}  // namespace

void EN_Enemigo::start() {
  AplicarDificultad();
  // Without a point object, the position stored in the field stays in use.
  if (const engine::Transform* punto = puntoLuegoDeMatarAlJugador.get())
    _posicionLuegoDeMatarAlJugador = punto->position();
  _ruta.clear();
  // The first patrol is delayed, and `ComenzarAPatrullar` drops it if a state was requested in the
  // meantime, for example by a noise.
  invoke("ComenzarAPatrullar", segundosPrimeraPatrulla);
}

// A level played without the menu's game state takes the game state's own default difficulty.
void EN_Enemigo::AplicarDificultad() {
  const ES_EstadoJuego* estado = ES_EstadoJuego::estadoJuego.get();
  const std::optional<Dificultad> d = estado ? estado->dificultad() : Dificultad::Fantasma;
  // A game state that exists but has no difficulty yet leaves the member defaults alone.
  if (!d) return;
  const std::optional<ValoresDificultad> v = Valores(*d);
  if (!v) return;
  velocidad_Patrulla_ = v->patrulla;
  velocidad_Persecucion_ = v->persecucion;
  tiempo_Alerta_ = v->alerta;
  tiempo_Neutralizacion_ = v->neutralizacion;
  tiempo_Abrir_Puertas_ = v->puertas;
  // Fantasma shares its numbers with Extremo; what sets it apart is that the enemy ignores the
  // player. Marking the player as hidden also makes `PruebaDeAtaque` refuse a catch at close
  // range.
  if (*d != Dificultad::Fantasma) return;
  if (EN_Vision* s = vision.get()) s->_ignorarJugador = true;
  if (JG_Jugador* j = jugador.get()) {
    j->Escondido = true;
    j->Obstaculo(true);
  }
}

// --- Operations other pieces call ---

void EN_Enemigo::Ruido(const engine::Vector3& posicion, EventoEspecial evento) {
  // Drops the oldest noise before adding one, so the list stays within `ruidosRecordados`.
  if (ruidosOidos_.size() == ruidosRecordados) ruidosOidos_.erase(ruidosOidos_.begin());
  ruidosOidos_.push_back({posicion, evento});
  // With no floor under the noise the target becomes the enemy's own position, which counts as
  // reached on the next line: the noise is remembered but not followed.
  const engine::Vector3 objetivo = PosicionDePies(posicion, true).value_or(transform().position());
  if (EnDestino(objetivo) || !RutaPosible(objetivo)) return;
  if (estadoActual_ != Estado::Persecucion) {
    ActualizarDestino_NoConstante(objetivo);
    ActivarEstado(Estado::Persecucion, evento);
    return;
  }
  // A player in sight outranks a noise.
  if (objetivoConstante_) return;
  // The noise takes the target from a lost player: forget the loss, or the next sight reading
  // would put the lost player's place back.
  if (!ObjetivosBloqueados()) OlvidarJugadorPerdido();
  ActualizarDestino_NoConstante(objetivo);
  EventoDeVoz(evento);
  Voz(false, 100);
}

void EN_Enemigo::Informar_AbrirPuerta(IT_Puerta& puerta) { IniciarPuerta(puerta); }

void EN_Enemigo::Informar_AbrirPuerta(IT_DoorAnim& puerta) { IniciarPuerta(puerta); }

void EN_Enemigo::IniciarPuerta(IT_PuertaBase& puerta) {
  // One door at a time: a new door replaces the wait for the previous one.
  stopRoutine(accion_AbrirPuerta);
  puertaInformada_ = engine::Ref<IT_PuertaBase>(&puerta);
  accion_AbrirPuerta = startRoutine(Accion_AbrirPuerta(puertaInformada_));
}

void EN_Enemigo::ContinuarPatrullando() {
  if (estadoActual_ != Estado::Patrulla) ActivarEstado(Estado::Patrulla);
}

// Silences just the line itself; the voices are still told the new action and event.
void EN_Enemigo::ContinuarPatrullando_SinVoz() {
  if (estadoActual_ != Estado::Patrulla)
    ActivarEstado(Estado::Patrulla, EventoEspecial::Nulo, true);
}

// Chasing a noise or a lost player's last place is also `Persecucion`, but without the constant
// target, so it gives false here.
bool EN_Enemigo::PersiguiendoAlJugador() const {
  return estadoActual_ == Estado::Persecucion && objetivoConstante_.has_value();
}

void EN_Enemigo::ActivarAgente() {
  if (engine::NavMeshAgent* a = agente.get()) {
    a->updatePosition = true;
    a->updateRotation = true;
  }
  _neutralizado = false;
}

// The agent stops writing to the transform and catches are blocked, but the state routines and
// target updates keep running.
void EN_Enemigo::DesactivarAgente() {
  if (engine::NavMeshAgent* a = agente.get()) {
    a->updatePosition = false;
    a->updateRotation = false;
  }
  _neutralizado = true;
}

// --- States ---

void EN_Enemigo::ActivarEstado(Estado estado, EventoEspecial eventoEspecial, bool sinVoz) {
  // Set before the guard, so even a refused request cancels the delayed first patrol.
  _comenzoAMoverse = true;
  if (_atacando || !gameObject().activeInHierarchy()) return;
  // The caller may be one of these routines, as when patrol ends in alert. That is why state
  // routines do nothing after this call except wait or finish.
  for (engine::RoutineHandle* h : {&estadoPatrulla, &estadoAlerta, &estadoPersecucion}) {
    if (h->valid()) stopRoutine(*h);
    *h = {};
  }
  // The event goes first, then the action, then the line, so `ReproducirVoz` runs with both
  // already updated.
  EventoDeVoz(eventoEspecial);
  switch (estado) {
    case Estado::Persecucion:
      estadoActual_ = Estado::Persecucion;
      AccionDeVoz(Accion::Perseguir);
      if (!sinVoz) Voz(true, 100);
      estadoPersecucion = startRoutine(EstadoPersecucion());
      return;
    case Estado::Alerta:
      estadoActual_ = Estado::Alerta;
      AccionDeVoz(Accion::Observar);
      if (!sinVoz) Voz(false, 30);
      estadoAlerta = startRoutine(EstadoAlerta());
      return;
    case Estado::Patrulla:
      estadoActual_ = Estado::Patrulla;
      AccionDeVoz(Accion::Patrullar);
      if (!sinVoz) Voz(false, 50);
      estadoPatrulla = startRoutine(EstadoPatrulla());
      return;
  }
}

void EN_Enemigo::ComenzarAPatrullar() {
  if (!_comenzoAMoverse) ActivarEstado(Estado::Patrulla);
}

// Works in two phases: the first loop asks for points until one is away from here and fully
// reachable, the second waits for arrival.
engine::Routine EN_Enemigo::EstadoPatrulla() {
  ReanudarMovimiento();
  ActualizarVelocidad_Agente(velocidad_Patrulla_);
  ReproducirAnimacion(Accion::Patrullar);
  for (;;) {
    if (EN_Recorrido* r = recorrido.get())
      if (const std::optional<engine::Vector3> punto = r->ObtenerPunto())
        ActualizarDestino_NoConstante(*punto);
    // The frame in between lets `ActualizarDestinoAgente` hand the new point to the agent; tested
    // at once, `EnDestino` would still describe the old destination.
    co_await engine::wait::nextFrame();
    if (EnDestino()) continue;
    if (!objetivoNoConstante_ || !RutaPosible(*objetivoNoConstante_)) continue;
    ReanudarMovimiento();
    break;
  }
  for (;;) {
    // The change can be refused during a catch; the loop then simply asks again next frame.
    if (EnDestino()) ActivarEstado(Estado::Alerta);
    co_await engine::wait::nextFrame();
  }
}

engine::Routine EN_Enemigo::EstadoAlerta() {
  PausarMovimiento();
  ReproducirAnimacion(Accion::Observar);
  // Standing still lasts as long as the difficulty says, for instance 5.5 s on Dificil, unless
  // another state stops this routine first.
  co_await engine::wait::seconds(tiempo_Alerta_);
  ActivarEstado(Estado::Patrulla);
}

// The destination itself comes from the per-frame step; the first frame lets it take the new
// target before arrival is tested. Standing by a player in sight that it cannot catch is no
// arrival: ending the chase there would start it again the next frame, with a forced line,
// every other frame.
engine::Routine EN_Enemigo::EstadoPersecucion() {
  ReanudarMovimiento();
  ReproducirAnimacion(Accion::Perseguir);
  ActualizarVelocidad_Agente(velocidad_Persecucion_);
  for (;;) {
    co_await engine::wait::nextFrame();
    if (EnDestino() && !objetivoConstante_) {
      // Without this, the next sight reading would find the player still lost and start the chase
      // again.
      OlvidarJugadorPerdido();
      ActivarEstado(Estado::Alerta);
      co_return;
    }
  }
}

// --- Per frame ---

void EN_Enemigo::update() {
  // The order matters: sight chooses the target, the agent receives it in the same frame, and the
  // catch is tested last.
  LecturaDeVision();
  ActualizarDestinoAgente();
  PruebaDeAtaque();
}

void EN_Enemigo::LecturaDeVision() {
  const EN_Vision* s = vision.get();
  const JG_Jugador* j = jugador.get();
  if (!s || !j) {
    Musica(false);
    return;
  }
  const engine::Vector3 aqui = transform().position();
  // A player just lost but still inside the spherical zone is treated as seen, so slipping out of
  // view at close range does not end the pursuit.
  if (s->JugadorEnVista() || (s->JugadorPerdido() && _jugadorEnZonaEsferica)) {
    // With no floor found under the player the enemy targets its own position and so holds its
    // place.
    ActualizarDestino_Constante(PosicionDePies(j->transform().position(), false).value_or(aqui));
    if (estadoActual_ != Estado::Persecucion) ActivarEstado(Estado::Persecucion);
    Musica(true);
    return;
  }
  // The chase goes on towards the last known place, but falls through to switch the chase music
  // off.
  if (s->JugadorPerdido()) {
    const engine::Vector3 perdido = s->ObjetivoPerdido().value_or(aqui);
    ActualizarDestino_NoConstante(PosicionDePies(perdido, false).value_or(aqui));
    if (estadoActual_ != Estado::Persecucion) ActivarEstado(Estado::Persecucion);
  }
  Musica(false);
}

void EN_Enemigo::ActualizarDestinoAgente() {
  if (_atacando) return;
  // The constant target is preferred. Sending it every frame makes the agent follow a moving
  // player.
  const std::optional<engine::Vector3> objetivo =
      objetivoConstante_ ? objetivoConstante_ : objetivoNoConstante_;
  engine::NavMeshAgent* a = agente.get();
  if (objetivo && a && a->isActiveAndEnabled()) a->setDestination(*objetivo);
}

void EN_Enemigo::PruebaDeAtaque() {
  const JG_Jugador* j = jugador.get();
  const EN_Vision* s = vision.get();
  // A neutralised enemy, a hidden player or one the vision reports as unavailable each rule out a
  // catch, whatever the distance.
  if (!j || !s || _atacando || _neutralizado || j->Escondido || !s->JugadorDisponible()) return;
  if (engine::Vector3::distance(transform().position(), j->transform().position()) >=
      distanciaMinimaAtacar)
    return;
  Atacar();
}

// --- Movement and targets ---

void EN_Enemigo::PausarMovimiento() {
  if (engine::NavMeshAgent* a = agente.get()) a->setStopped(true);
}

void EN_Enemigo::ReanudarMovimiento() {
  // States and the door routine call this freely; during a catch it must not set the agent
  // walking.
  if (_atacando) return;
  if (engine::NavMeshAgent* a = agente.get()) a->setStopped(false);
}

void EN_Enemigo::ActualizarVelocidad_Agente(float velocidad) {
  if (engine::NavMeshAgent* a = agente.get()) a->speed = velocidad;
}

// A target with no path at all (off the mesh, or the agent off it) is as unreachable as one
// that only a partial path approaches.
bool EN_Enemigo::RutaPosible(const engine::Vector3& posicion) {
  engine::NavMeshAgent* a = agente.get();
  // Cleared first, so the status read below cannot come from an earlier query.
  _ruta.clear();
  if (!a || !a->calculatePath(posicion, _ruta)) return false;
  return _ruta.status == engine::NavMeshPathStatus::complete;
}

// Straight-line distance to any given point; the overload without arguments asks the agent about
// its current path instead. Without an agent, just the exact position counts as reached.
bool EN_Enemigo::EnDestino(const engine::Vector3& posicion) const {
  const engine::NavMeshAgent* a = agente.get();
  const float parada = a ? a->stoppingDistance : 0.0f;
  return engine::Vector3::distance(transform().position(), posicion) <= parada;
}

bool EN_Enemigo::EnDestino() const {
  engine::NavMeshAgent* a = agente.get();
  // While a path is pending, the remaining distance may not yet describe the new target, so that
  // is not taken as arrival.
  return a && a->isActiveAndEnabled() && a->remainingDistance() <= a->stoppingDistance &&
         !a->pathPending();
}

// Each setter clears the other target, which keeps at most one of them set. When targets are
// blocked, both stay as they were.
void EN_Enemigo::ActualizarDestino_Constante(const engine::Vector3& v) {
  if (ObjetivosBloqueados()) return;
  objetivoConstante_ = v;
  objetivoNoConstante_.reset();
}

void EN_Enemigo::ActualizarDestino_NoConstante(const engine::Vector3& v) {
  if (ObjetivosBloqueados()) return;
  objetivoNoConstante_ = v;
  objetivoConstante_.reset();
}

void EN_Enemigo::ReproducirAnimacion(Accion accion) {
  engine::Animator* a = animator.get();
  if (!a) return;
  switch (accion) {
    case Accion::Patrullar:
      // Walking and chasing share animator value 0 and differ in playback speed, which follows the
      // agent's speed. On Normal the chase plays 1.35 / 0.9 = 1.5 times as fast as the patrol.
      a->speed = velocidad_Patrulla_ * factorAnimacion;
      a->setInteger(parametroAnimador, 0);
      return;
    case Accion::Observar:
      // Puts the playback rate back to normal, since a walk or chase leaves its own scale behind.
      a->speed = 1;
      a->setInteger(parametroAnimador, 1);
      return;
    case Accion::Perseguir:
      a->speed = velocidad_Persecucion_ * factorAnimacion;
      a->setInteger(parametroAnimador, 0);
      return;
    case Accion::Atacar:
      a->speed = 1;
      a->setInteger(parametroAnimador, 2);
      return;
  }
}

std::optional<engine::Vector3> EN_Enemigo::PosicionDePies(const engine::Vector3& v,
                                                          bool elevar) const {
  return ES_Utilidades::PosicionDePies(world(), v, elevar);
}

void EN_Enemigo::OlvidarJugadorPerdido() {
  if (EN_Vision* s = vision.get()) s->ObjetivoAlcanzado();
}

// --- Voices and music ---

void EN_Enemigo::Voz(bool forzar, float probabilidad) const {
  if (EN_Voces* v = voces.get()) v->ReproducirVoz(forzar, probabilidad);
}

void EN_Enemigo::AccionDeVoz(Accion accion) const {
  if (EN_Voces* v = voces.get()) v->Actualizar_Accion(accion);
}

void EN_Enemigo::EventoDeVoz(EventoEspecial evento) const {
  if (EN_Voces* v = voces.get()) v->Actualizar_EventoEspecial(evento);
}

void EN_Enemigo::Musica(bool activado) const {
  if (EN_Voces* v = voces.get()) v->MusicaPersecucion(activado);
}

// --- Doors, objects, the catch and the stop ---

engine::Routine EN_Enemigo::Accion_AbrirPuerta(engine::Ref<IT_PuertaBase> puerta) {
  const IT_PuertaBase* p = puerta.get();
  // An open door, or a locked one whose bolt is not open, ends the routine before the pause, so
  // the enemy's walk is not interrupted.
  if (!p || p->_abierta || (p->cerradaConLlave && !p->_cerrojoAbierto)) co_return;
  PausarMovimiento();
  ReproducirAnimacion(Accion::Observar);
  co_await engine::wait::seconds(tiempo_Abrir_Puertas_);
  // The reference is read again because the door may have gone during the wait.
  if (IT_PuertaBase* abrir = puerta.get()) abrir->Interaccionar(TipoAccion::Recoger, false);
  co_await engine::wait::seconds(0.5);
  ReanudarMovimiento();
  ReproducirAnimacion(Accion::Patrullar);
}

void EN_Enemigo::onTriggerEnter(engine::Collider& other) {
  const engine::GameObject& objeto = other.gameObject();
  if (objeto.tag != ES_Tags::ObjetoEnemigo) return;
  EN_ObjetoEnemigo* o = objeto.getComponent<EN_ObjetoEnemigo>();
  if (!o || !o->Disponible() || o->Utilizado()) return;
  // This variant leaves `_atacando` unset, so states can still change, and a new patrol or chase
  // sets the enemy moving again.
  AtacarSanamente();
  o->Interaccionar();
}

// The handle is not kept among the state handles, so `ActivarEstado` never stops a catch.
void EN_Enemigo::Atacar() { startRoutine(Atacar_Corrutina()); }

void EN_Enemigo::AtacarSanamente() { startRoutine(Atacar_Sanamente_Corrutina()); }

void EN_Enemigo::TrueDestination() { startRoutine(SrochnoStop()); }

engine::Routine EN_Enemigo::Atacar_Sanamente_Corrutina() {
  PausarMovimiento();
  ReproducirAnimacion(Accion::Atacar);
  co_await engine::wait::nextFrame();
}

engine::Routine EN_Enemigo::Atacar_Corrutina() {
  // Raised first: it keeps `PruebaDeAtaque` from starting a second catch on later frames and makes
  // `ActivarEstado` and `ReanudarMovimiento` do nothing.
  _atacando = true;
  PausarMovimiento();
  engine::Ref<JG_Jugador> victima = jugador;
  if (JG_Jugador* j = victima.get()) j->Es_Atacado();
  if (ES_Controles* c = ES_Controles::controles.get()) c->Click(TipoAccion::DejarEnSuelo, false);

  engine::Transform& t = transform();
  const engine::Quaternion inicio = t.rotation();
  engine::Quaternion mirada = inicio;
  if (const JG_Jugador* j = victima.get()) {
    const engine::Vector3 hacia = j->transform().position() - t.position();
    // Closer than 0.0001 there is no usable direction, so the enemy keeps its present rotation.
    if (hacia.sqrMagnitude() > 1e-8f) mirada = engine::Quaternion::lookRotation(hacia);
  }
  // Turns over about 0.1 s: at 0.02 s a frame, `f` grows by 0.2 each time. Only yaw is blended
  // here; pitch and roll are carried over.
  for (float f = 0; f < 1; f += time().deltaTime() / 0.1f) {
    const engine::Vector3 propio = t.eulerAngles();
    const float yaw = engine::Quaternion::slerp(inicio, mirada, f).eulerAngles().y;
    t.setRotation(engine::Quaternion::euler(propio.x, yaw, propio.z));
    co_await engine::wait::nextFrame();
  }
  // The loop ends before drawing `f` at 1, so the final facing is set exactly, now with its pitch
  // as well.
  t.setRotation(mirada);

  co_await engine::wait::seconds(0.215);
  ReproducirAnimacion(Accion::Atacar);
  co_await engine::wait::seconds(0.3);
  ReproducirAnimacion(Accion::Observar);
  AccionDeVoz(Accion::Atacar);
  EventoDeVoz(EventoEspecial::Nulo);
  Voz(true, 100);
  // With the earlier waits and the turn, `_atacando` stays set for about 6.1 s.
  co_await engine::wait::seconds(5.5);

  _atacando = false;
  if (engine::NavMeshAgent* a = agente.get()) {
    // The agent is off while the body is moved, so the jump is not taken for agent movement and it
    // resumes from the new place.
    a->setEnabled(false);
    t.setPosition(_posicionLuegoDeMatarAlJugador);
    a->setEnabled(true);
  } else {
    t.setPosition(_posicionLuegoDeMatarAlJugador);
  }
  PausarMovimiento();
  co_await engine::wait::seconds(1);
  // Clears the lost player before patrol is requested, so that sight does not lead straight back
  // into a chase.
  OlvidarJugadorPerdido();
  invoke("ContinuarPatrullando", 8);
}

// After the delay the lost player is forgotten and the enemy goes on alert, which later leads to
// patrol. During a catch the state change is refused.
engine::Routine EN_Enemigo::SrochnoStop() {
  co_await engine::wait::seconds(StopDelay);
  OlvidarJugadorPerdido();
  ActivarEstado(Estado::Alerta);
}
