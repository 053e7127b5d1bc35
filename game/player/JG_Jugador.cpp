/*
 * Publishes the player's camera and listener to the scene state on waking, then carries out what
 * happens to the player as a whole: locking movement, being caught, respawning and passing through
 * a duct. The catch sequence is Es_Atacado, Recolocar_Y_Despertar and, after a delay, Reactivar;
 * Reactivado goes false in the first and true in the last. The duct move is a routine that spreads
 * its work over about three seconds, with recolocando guarding its opening part.
 */
#include "game/player/JG_Jugador.h"

#include <string>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/audio/ST_Audio.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Vision.h"
#include "game/enemy/JG_AnimacionMorir.h"
#include "game/hud/UI_Canvas_Dinamico.h"
#include "game/interaction/EC_Collider.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/FP_CameraLook.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_Brazo.h"
#include "game/player/JG_Vision.h"
#include "game/puzzles/dron/DR_Dron.h"

CASA_REFLECT(JG_Jugador, "JG_Jugador") {
  t.field("vision", &JG_Jugador::vision);
  t.field("brazo", &JG_Jugador::brazo);
  t.field("jugadorAnimacionMorir", &JG_Jugador::jugadorAnimacionMorir);
  t.field("enemigo", &JG_Jugador::enemigo);
  t.field("fp_Controller", &JG_Jugador::fp_Controller);
  t.field("fp_CameraLook", &JG_Jugador::fp_CameraLook);
  t.field("camaraJugador", &JG_Jugador::camaraJugador);
  t.field("audioListener", &JG_Jugador::audioListener);
  t.field("navMeshObstacle", &JG_Jugador::navMeshObstacle);
  t.field("audioJugador", &JG_Jugador::audioJugador);
  t.field("puntoResucitacion", &JG_Jugador::puntoResucitacion);
  t.field("camaraAnimator", &JG_Jugador::camaraAnimator);
  t.field("Reactivado", &JG_Jugador::Reactivado);
  t.field("Muerto", &JG_Jugador::Muerto);
  t.field("Escondido", &JG_Jugador::Escondido);
  t.op("ActivarCamara", &JG_Jugador::ActivarCamara);
  t.op("DesactivarCamara", &JG_Jugador::DesactivarCamara);
  t.op("BloquearMovimiento", &JG_Jugador::BloquearMovimiento);
  t.op("DesbloquearMovimiento", &JG_Jugador::DesbloquearMovimiento);
  t.op("Obstaculo", &JG_Jugador::Obstaculo);
  t.op("Es_Atacado", &JG_Jugador::Es_Atacado);
  t.op("Recolocar_Y_Despertar", &JG_Jugador::Recolocar_Y_Despertar);
  t.op("Reactivar", &JG_Jugador::Reactivar);
}

void JG_Jugador::awake() { Inicializar(); }

// Reports and returns, so the caller carries on with its other steps. A missing respawn point
// logs: 'puntoResucitacion' is not set; the respawn skips it.
void JG_Jugador::FaltaReferencia(const char* campo, const char* operacion) const {
  logError("'" + std::string(campo) + "' is not set; " + operacion + " skips it");
}

void JG_Jugador::Inicializar() {
  // Called from awake without a retry, so the scene state has to be awake already.
  ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  if (!estado) {
    logError(
        "no ES_EstadoEscena woke before the player; its camera and listener "
        "are not published");
    return;
  }
  estado->camaraJugador = camaraJugador;
  estado->camaraPrincipal = camaraJugador;
  estado->audioListenerJugador = audioListener;
}

void JG_Jugador::ActivarCamara() {
  if (camaraJugador) camaraJugador->setEnabled(true);
  if (audioListener) audioListener->setEnabled(true);
}

void JG_Jugador::DesactivarCamara() {
  if (camaraJugador) camaraJugador->setEnabled(false);
  if (audioListener) audioListener->setEnabled(false);
}

void JG_Jugador::BloquearMovimiento() {
  if (fp_Controller) fp_Controller->setEnabled(false);
  if (fp_CameraLook) fp_CameraLook->setEnabled(false);
}

// Locks are not counted: one call here undoes any number of BloquearMovimiento calls.
void JG_Jugador::DesbloquearMovimiento() {
  if (fp_Controller) fp_Controller->setEnabled(true);
  if (fp_CameraLook) fp_CameraLook->setEnabled(true);
}

void JG_Jugador::Obstaculo(bool estado) {
  if (navMeshObstacle) navMeshObstacle->setEnabled(estado);
}

void JG_Jugador::Es_Atacado() {
  if (ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get())
    if (!estado->SinVidas()) estado->SumarVida();
  // Letting go of the drone gives movement back, so it has to come before the lock; the other way
  // round, the player could walk during the death sequence.
  SoltarDron();
  BloquearMovimiento();
  if (JG_AnimacionMorir* morir = jugadorAnimacionMorir.get())
    morir->Reproducir();
  else
    FaltaReferencia("jugadorAnimacionMorir", "the catch");
  Reactivado = false;
}

// A flown drone gives camera, listener and movement back before the death sequence starts.
void JG_Jugador::SoltarDron() {
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  if (!cartera || !cartera->Contiene<DR_Dron>()) return;
  // The object in use first; the hand holds the drone when the object in use does not.
  IT_Interactivo* elemento = cartera->ElementoEnUso();
  if (!elemento || typeid(*elemento) != typeid(DR_Dron)) elemento = cartera->ElementoEnCartera();
  auto* dron = static_cast<DR_Dron*>(elemento);
  // Only a drone being flown is released; one merely carried stays as it is.
  if (dron && dron->Usando) dron->DejarDeManejar();
}

// A missing point leaves the player where it is, yet the crouch is still cancelled and Reactivar
// still scheduled.
void JG_Jugador::Recolocar_Y_Despertar() {
  if (const engine::Transform* punto = puntoResucitacion.get())
    transform().setPositionAndRotation(punto->position(), punto->rotation());
  else
    FaltaReferencia("puntoResucitacion", "the respawn");
  if (fp_Controller)
    fp_Controller->Cancel_Crouch();
  else
    FaltaReferencia("fp_Controller", "the respawn");
  // Called by name, so the string has to follow any rename of Reactivar.
  invoke("Reactivar", segundosParaReactivar);
}

void JG_Jugador::Reactivar() { Reactivado = true; }

// Requests are dropped while recolocando is set. The addresses become engine::Ref parameters held
// by the routine, so a transform destroyed during a wait reads as null instead of dangling.
void JG_Jugador::Recolocar_Conducto(engine::Transform& origen, engine::Transform& final) {
  if (recolocando) return;
  startRoutine(MoverPorConducto(&origen, &final));
}

engine::Routine JG_Jugador::MoverPorConducto(engine::Ref<engine::Transform> origen,
                                             engine::Ref<engine::Transform> final) {
  recolocando = true;
  Escondido = true;
  if (UI_Canvas_Dinamico* overlay = UI_Canvas_Dinamico::canvas_dinamico.get())
    overlay->Aparecer(overlay->fondoNegro.get(), 2.0f, true, 1.0f);
  // The lock covers only the transform writes: no wait lies between it and the unlock, so both
  // happen in the same frame.
  BloquearMovimiento();
  if (const engine::Transform* destino = final.get()) {
    transform().setPosition(destino->position());
    // An unparented destination at (20, 90, 0) gives the body a yaw of 90 and the head a pitch of
    // 20; the body itself never tilts.
    transform().setLocalEulerAngles({0.0f, destino->localEulerAngles().y, 0.0f});
    // The head, which the look pitches, takes the destination's world pitch.
    if (engine::Transform* cabeza = transform().child(0))
      cabeza->setLocalEulerAngles({destino->eulerAngles().x, 0.0f, 0.0f});
  }
  DesbloquearMovimiento();
  co_await engine::wait::seconds(0.4);

  // Looked up after the wait, because any of them may have gone during it. The sound comes from
  // origen, the end the player left.
  const Sonidos* sonidos = Sonidos::sonidos.get();
  ST_Audio* audio = ST_Audio::audio.get();
  const ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  if (sonidos && audio && origen)
    audio->ReproducirAudioEnPosicion(sonidos->cerrar_compuerta, origen->position(), 1.0f,
                                     estado ? estado->audioGlobal : nullptr);
  // A new move is accepted from about 0.4 s on, while this one keeps Escondido set until about 3
  // s.
  recolocando = false;
  co_await engine::wait::seconds(2.6);

  if (EN_Enemigo* e = enemigo.get())
    if (EN_Vision* vista = e->vision.get()) vista->_perderDeVista = false;
  // A player who went into a hiding place meanwhile stays hidden.
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  // dynamic_cast passes null through, so having no object in use counts as not hiding.
  const auto* escondite =
      cartera ? dynamic_cast<const EC_Collider*>(cartera->ElementoEnUso()) : nullptr;
  if (!escondite || !escondite->Dentro()) Escondido = false;
}
