/*
 * Turns button presses into a throttle and a turn input, eases both into speeds in the physics
 * step and writes the result to the rigidbody. Interaccionar routes the actions, and a key on the
 * magnet changes what a pick-up does. Manejar hands buttons, layer, camera, hearing and wallet
 * over to the drone, and DejarDeManejar hands them back, so the two must stay in step.
 */
#include "game/puzzles/dron/DR_Dron.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/JG_Brazo.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/dron/DR_Iman.h"
#include "game/puzzles/dron/DR_Llave.h"

CASA_REFLECT(DR_Dron, "DR_Dron") {
  t.field("jugador", &DR_Dron::jugador);
  t.field("camara", &DR_Dron::camara);
  t.field("audioSource", &DR_Dron::audioSource);
  t.field("iman", &DR_Dron::iman);
  t.field("canvasInterferencia", &DR_Dron::canvasInterferencia);
  t.field("velocidad", &DR_Dron::velocidad);
  t.field("torque", &DR_Dron::torque);
  t.field("s_Velocidad", &DR_Dron::s_Velocidad);
  t.field("s_Rotacion", &DR_Dron::s_Rotacion);
  t.field("Usando", &DR_Dron::Usando);
  t.op("Manejar", &DR_Dron::Manejar);
  t.op("DejarDeManejar", &DR_Dron::DejarDeManejar);
}

namespace {

using engine::RigidbodyConstraints;

// The share of the way to its target that a smoothed value covers in one physics step.
float Suavizado(float valor) { return engine::mathf::smoothStep(0.0f, 1.0f, valor / 100.0f); }

}  // namespace

void DR_Dron::start() {
  // The base start goes first so that the drop and collision settings below have the last word.
  IT_Recogible::start();
  // Always set down on the floor, never thrown, and its landings make no sound or noise.
  _caidaSoltar = Caida::PosicionarEnSuelo;
  _caidaIntercambiar = Caida::PosicionarEnSuelo;
  _colisionable = false;
  // Taken here, before the first update() writes constraints, so that the copy holds the authored
  // values.
  if (const engine::Rigidbody* rb = rigidbody.get()) {
    restriccionesIniciales = rb->constraints;
    gravedadInicial = rb->useGravity;
  }
  VisibleParaMano = true;
  if (velocidad == 0) logError("'velocidad' is 0: the drone would not turn; give a top speed");
  // A drone that starts with Usando set keeps its camera and overlay as the scene has them.
  if (!Usando) {
    if (engine::GameObject* c = camara.get()) c->setActive(false);
    if (engine::Canvas* c = canvasInterferencia.get()) c->gameObject().setActive(false);
  }
}

void DR_Dron::Interaccionar(TipoAccion accion, bool seSolto) {
  const DR_Iman* m = iman.get();
  const bool conLlave = m && m->llaveEnIman;
  const bool deMano = accion == TipoAccion::Recoger || accion == TipoAccion::Soltar ||
                      accion == TipoAccion::DejarEnSuelo;
  // The interact key reaches the object in view whatever buttons show: a steered drone is
  // neither picked up nor made to hand over its key.
  if (Usando && deMano) return;
  // With the key on the magnet the base handling is skipped, so Recoger takes the key and leaves
  // the drone where it is. The steering actions below still work.
  if (!conLlave) IT_Recogible::Interaccionar(accion, seSolto);
  engine::Rigidbody* rb = rigidbody.get();
  // The last event wins: pressing Frenar while Acelerar is held takes entradaAvance from 1 to -1,
  // and releasing either one then leaves it at 0.
  const int pulsado = seSolto ? 0 : 1;
  switch (accion) {
    case TipoAccion::Recoger:
      if (conLlave) {
        if (!seSolto) EntregarLlave();
      } else if (rb) {
        rb->constraints = RigidbodyConstraints::none;
      }
      break;
    case TipoAccion::Soltar:
      if (rb) rb->constraints = restriccionesIniciales;
      break;
    case TipoAccion::Manejar: {
      const IT_Cartera* cartera = IT_Cartera::cartera.get();
      if (!cartera) {
        logErrorOnce("cartera", "the level has no IT_Cartera; the drone cannot be steered");
        break;
      }
      // Steering needs an empty wallet, because Manejar registers the drone there and
      // DejarDeManejar empties it. The release after the press finds Usando set and starts
      // nothing.
      if (!Usando && !cartera->ContieneAlgo()) Manejar();
      break;
    }
    case TipoAccion::Acelerar:
      entradaAvance = pulsado;
      break;
    case TipoAccion::Frenar:
      entradaAvance = -pulsado;
      break;
    case TipoAccion::MoverIzquierda:
      entradaGiro = -pulsado;
      break;
    case TipoAccion::MoverDerecha:
      entradaGiro = pulsado;
      break;
    case TipoAccion::Salir:
      if (Usando) DejarDeManejar();
      break;
    default:
      break;
  }
}

void DR_Dron::Soltar(Caida caida) {
  IT_Recogible::Soltar(caida);
  if (engine::Rigidbody* rb = rigidbody.get()) rb->useGravity = gravedadInicial;
}

void DR_Dron::EntregarLlave() {
  DR_Iman* m = iman.get();
  engine::Transform* t = m ? m->llave.get() : nullptr;
  DR_Llave* llave = t ? t->getComponent<DR_Llave>() : nullptr;
  if (!llave) {
    logErrorOnce("llave", "the magnet's key has no DR_Llave; it cannot be taken");
    return;
  }
  // The key's own pick-up would overwrite the hand: what is held is let go first, as any
  // pick-up swaps it, so that no item is lost.
  SoltarElementoEnMano();
  llave->Recoger(JG_Brazo::ObjetoNinguno);
  // Comes last because SoltarLlave clears the magnet's reference to the key. If the pick-up did
  // not take, the key stays on the magnet and a later press can try again.
  if (llave->Recogido()) m->SoltarLlave();
}

// A name that the layer table lacks is logged once and leaves the object on its present layer.
void DR_Dron::AsignarCapa(const char* nombre) {
  const int capa = world().layers().index(nombre);
  if (capa < 0) {
    logErrorOnce(nombre, std::string("the layer table has no layer '") + nombre + "'");
    return;
  }
  gameObject().setLayer(capa);
}

void DR_Dron::Escuchar(bool activo) const {
  const ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  if (engine::AudioListener* oido = estado ? estado->audioListenerJugador.get() : nullptr)
    oido->setEnabled(activo);
}

// The empty-wallet test is made in Interaccionar, so any other caller has to make it first. A
// missing reference skips just its own step, and the drone still ends up in use.
void DR_Dron::Manejar() {
  AsignarAcciones({TipoAccion::Acelerar, TipoAccion::Frenar, TipoAccion::MoverIzquierda,
                   TipoAccion::MoverDerecha, TipoAccion::Salir});
  AsignarCapa(ES_Tags::Default.c_str());
  if (JG_Jugador* j = jugador.get()) {
    j->DesactivarCamara();
    j->BloquearMovimiento();
  } else {
    logErrorOnce("jugador", "'jugador' is not set; the player keeps camera and movement");
  }
  if (engine::GameObject* c = camara.get()) c->setActive(true);
  Escuchar(false);
  if (IT_Cartera* cartera = IT_Cartera::cartera.get()) cartera->Asignar_ElementoEnUso(this);
  if (engine::Canvas* c = canvasInterferencia.get()) c->gameObject().setActive(true);
  Usando = true;
}

// The inputs are cleared but velocidadActual and giroActual are not, so a drone left at speed
// eases to a stop in fixedUpdate() instead of halting at once.
void DR_Dron::DejarDeManejar() {
  AsignarAcciones(AccionesPredeterminadas);
  AsignarCapa(ES_Tags::Interactivo.c_str());
  if (JG_Jugador* j = jugador.get()) {
    j->ActivarCamara();
    j->DesbloquearMovimiento();
  }
  if (engine::GameObject* c = camara.get()) c->setActive(false);
  Escuchar(true);
  if (IT_Cartera* cartera = IT_Cartera::cartera.get()) cartera->Vaciar();
  if (engine::Canvas* c = canvasInterferencia.get()) c->gameObject().setActive(false);
  Usando = false;
  // A turn or throttle held while leaving would otherwise stay set: its release no longer
  // reaches the drone.
  entradaAvance = 0;
  entradaGiro = 0;
}

void DR_Dron::fixedUpdate() {
  engine::Rigidbody* rb = rigidbody.get();
  // The smoothed speeds keep their last values while this returns early.
  if (_recodigo || !rb) return;
  // Each step closes a fixed share of the gap to the target. The default smoothing of 10 gives
  // smoothStep(0.1) = 0.1 * 0.1 * (3 - 0.2) = 0.028, so with a top speed of 1 the drone goes from
  // 0 to 0.028 and then to about 0.055. A value of 100 reaches the target in one step, and 0 never
  // moves.
  velocidadActual +=
      (velocidad * static_cast<float>(entradaAvance) - velocidadActual) * Suavizado(s_Velocidad);
  giroActual += (torque * static_cast<float>(entradaGiro) - giroActual) * Suavizado(s_Rotacion);

  // Only the forward speed and the fall are kept: sideways drift goes in every step.
  const engine::Quaternion giro = rb->rotation();
  // The velocity is turned into the drone's own axes, edited there and turned back. Keeping
  // local.y lets the fall build up from step to step; a 0 there would cancel it each time.
  const engine::Vector3 local = engine::Quaternion::inverse(giro) * rb->velocity();
  rb->setVelocity(giro * engine::Vector3(0, local.y, velocidadActual));
  const engine::Vector3 angulos = giro.eulerAngles();
  // Roll is removed each step while pitch and yaw stay, so the drone can tilt along a slope but
  // not tip sideways.
  rb->setRotation(engine::Quaternion::euler({angulos.x, angulos.y, 0}));
  // The turn rate scales with speed: with velocidad 2 and giroActual 1, a speed of 1 turns at 0.5
  // radians per second, standing still gives 0, and -1 gives -0.5, so steering reverses when
  // backing up. The test avoids a division by zero.
  const float proporcion = velocidad != 0 ? velocidadActual / velocidad : 0.0f;
  rb->setAngularVelocity({0, giroActual * proporcion, 0});
}

void DR_Dron::update() {
  if (engine::AudioSource* motor = audioSource.get()) {
    const float objetivo = entradaAvance != 0 ? volumenMotor : 0.0f;
    // Only the throttle raises the volume; a turn input alone leaves the motor fading out. In a
    // 0.02 s frame the factor is 0.04, so from silence the first step reaches 0.024 of the 0.6.
    motor->volume = engine::mathf::lerp(motor->volume, objetivo, 2 * time().deltaTime());
  }
  // The two rotation freezes are added to the authored flags with OR, so an axis that was authored
  // frozen stays frozen either way.
  if (engine::Rigidbody* rb = rigidbody.get())
    rb->constraints = enZonaBloqueo
                          ? restriccionesIniciales | RigidbodyConstraints::freezeRotationX |
                                RigidbodyConstraints::freezeRotationZ
                          : restriccionesIniciales;
}

void DR_Dron::onTriggerStay(engine::Collider& other) {
  if (!other.isTrigger) return;
  enZonaBloqueo = other.gameObject().compareTag(ES_Tags::BloquearDron);
}
