/*
 * Fires the shotgun and applies the hit. A fire action that finds Cargada set goes to Disparar,
 * which unloads, casts one ray from camaraJugador through Impactar and then plays the arm
 * animation and the sound. A shell sets Cargada from outside; the code here only clears it. The
 * tag of the object hit decides the effect: a bone brings the ragdoll down and is pulled, a
 * padlock is passed to its door.
 */
#include "game/puzzles/estacion5/PZ_5_Arma.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_Tags.h"
#include "game/core/ES_Utilidades.h"
#include "game/enemy/EN_Ragdoll.h"
#include "game/hud/UI_Canvas.h"
#include "game/player/JG_Brazo.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/estacion5/PZ_5_LanzarHueso.h"
#include "game/puzzles/estacion5/PZ_5_Puerta.h"

CASA_REFLECT(PZ_5_Arma, "PZ_5_Arma") {
  t.field("Cargada", &PZ_5_Arma::Cargada);
  t.field("camaraJugador", &PZ_5_Arma::camaraJugador);
  t.field("enemigoRagdoll", &PZ_5_Arma::enemigoRagdoll);
  t.field("audioSource", &PZ_5_Arma::audioSource);
  t.field("estadoDisparo", &PZ_5_Arma::estadoDisparo);
  t.op("Disparar", &PZ_5_Arma::Disparar);
}

void PZ_5_Arma::start() {
  IT_Recogible::start();
  VisibleParaMano = true;
  if (!camaraJugador) logError("camaraJugador is not set; a shot hits nothing");
  if (!enemigoRagdoll) logError("enemigoRagdoll is not set; a shot cannot knock the enemy down");
}

void PZ_5_Arma::Recoger(const std::string& ObjetoBrazo) {
  IT_Recogible::Recoger(ObjetoBrazo);
  // The button does not depend on Cargada, so a press on an empty gun still arrives at
  // Interaccionar and fires nothing.
  if (UI_Canvas* canvas = UI_Canvas::canvas.get())
    canvas->ActivarBotones({TipoAccion::Disparar}, false);
  else
    logErrorOnce("canvas", "the level has no UI_Canvas; no fire button shows");
}

void PZ_5_Arma::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Recogible::Interaccionar(accion, seSolto);
  // The press fires and unloads, so the release of the same tap finds the gun empty.
  if (accion == TipoAccion::Disparar && Cargada) Disparar();
}

// Does not check Cargada itself; Interaccionar does. A dead player still spends the shell, with
// animation and sound, but hits nothing. With no player set, the ray is cast.
void PZ_5_Arma::Disparar() {
  Cargada = false;
  const JG_Jugador* j = jugador.get();
  if (!j || !j->Muerto) Impactar();
  AnimarYSonar();
}

void PZ_5_Arma::Impactar() {
  const engine::Transform* camara = camaraJugador.get();
  if (!camara) return;
  // The ray stops at the first object in these layers, so a static object in front of a padlock
  // takes the shot. A padlock has to be in one of them to be hit at all.
  const std::uint32_t capas =
      world().layers().mask({ES_Tags::Estatico, ES_Tags::Estatico_F, ES_Tags::Interactivo,
                             ES_Tags::Interactivo_C, ES_Tags::Hueso});
  const auto golpe =
      engine::PhysicsWorld::of(world()).raycast(camara->position(), camara->forward(), alcance,
                                                capas, engine::QueryTriggerInteraction::ignore);
  if (!golpe || !golpe->collider) return;
  // A collider may sit on a child of its body, so the body's object, where there is one, is asked
  // for the tag and the component.
  engine::GameObject* objeto =
      golpe->rigidbody ? &golpe->rigidbody->gameObject() : &golpe->collider->gameObject();
  if (objeto->compareTag(ES_Tags::Hueso)) {
    // The whole ragdoll is activated before its one bone gets the pull.
    if (EN_Ragdoll* ragdoll = enemigoRagdoll.get()) ragdoll->Activar_Ragdoll();
    if (auto* hueso = objeto->getComponent<PZ_5_LanzarHueso>())
      hueso->Disparar(camara->position(), camara->forward(), fuerzaHueso, golpe->point);
    else
      logError("the bone '" + objeto->name + "' has no PZ_5_LanzarHueso");
  } else if (objeto->compareTag(ES_Tags::Candado)) {
    if (auto* puerta = objeto->getComponent<PZ_5_Puerta>())
      puerta->Destruir();
    else
      logError("the padlock '" + objeto->name + "' has no PZ_5_Puerta");
  }
}

void PZ_5_Arma::AnimarYSonar() {
  const JG_Jugador* j = jugador.get();
  if (JG_Brazo* brazo = j ? j->brazo.get() : nullptr) {
    if (engine::Animator* movimiento = brazo->animatorBrazoMovimiento.get()) movimiento->rebind();
    brazo->ReproducirAnimacion(estadoDisparo);
  } else {
    logErrorOnce("brazo", "the player's arm is not set; the shot plays no arm animation");
  }
  engine::AudioSource* fuente = audioSource.get();
  const Sonidos* s = Sonidos::sonidos.get();
  if (!fuente || !s) {
    logErrorOnce("audioSource",
                 "audioSource or the level's Sonidos is missing; the shot is silent");
    // Only the sound is lost here; the hit and the arm animation are already done.
    return;
  }
  ES_Utilidades::Reproducir(*fuente, s->escopeta_disparo, volumenDisparo, false);
}
