/*
 * Runs a lever that needs a battery before it opens a door. Each Recoger action takes one step
 * according to bateriaColocada and activada: fit the battery, remark that it is missing, or pull
 * the lever. Pulling plays the animation, unlatches the door and schedules the door's sound for
 * later. Unset references are logged and skipped, so the lever's state still moves on.
 */
#include "game/puzzles/extras/PZ_Palanca.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/audio/Sonidos.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/puzzles/extras/PZ_Bateria.h"
#include "game/puzzles/salida/PZ_PuertaEstacion.h"

CASA_REFLECT(PZ_Palanca, "PZ_Palanca") {
  t.field("puerta", &PZ_Palanca::puerta);
  t.field("animator", &PZ_Palanca::animator);
  t.field("bateria", &PZ_Palanca::bateria);
  t.field("audioSourcePuerta", &PZ_Palanca::audioSourcePuerta);
  // The name is the one that Activar hands to invoke; the two must match.
  t.op("ReproducirSonido", &PZ_Palanca::ReproducirSonido);
}

void PZ_Palanca::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != TipoAccion::Recoger) return;
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  // Fitting and pulling are separate branches, so the call that fits the battery does not also
  // pull the lever.
  if (!bateriaColocada && cartera && cartera->Contiene<PZ_Bateria>()) {
    ColocarBateria();
  } else if (!bateriaColocada) {
    IT_PuertaBase::Observar(observacionSinBateria);
  } else if (!activada) {
    Activar();
  }
}

void PZ_Palanca::ColocarBateria() {
  // Interaccionar has just found a battery in the wallet, so there is one to use up.
  PZ_PuertaEstacion::ConsumirPieza<PZ_Bateria>();
  if (engine::GameObject* modelo = bateria.get())
    modelo->setActive(true);
  else
    logErrorOnce("bateria", "bateria is not set; the fitted battery does not show");
  Sonar(&Sonidos::colocarObjeto, 0.3f);
  bateriaColocada = true;
}

void PZ_Palanca::Activar() {
  if (engine::Animator* a = animator.get())
    a->play(estadoActivada);
  else
    logErrorOnce("animator", "animator is not set; the lever does not move");
  if (IT_Puerta* p = puerta.get())
    p->Abrir_PuertaConCerrojo();
  else
    logErrorOnce("puerta", "puerta is not set; the lever opens nothing");
  // The door's own sound waits 1.75 s, while the lever's sound below plays at once.
  invoke("ReproducirSonido", segundosSonidoPuerta);
  Sonar(&Sonidos::bajar_palanca, 0.2f);
  // Set even when the door or the animator is missing, so the lever can be pulled once only.
  activada = true;
}

void PZ_Palanca::ReproducirSonido() {
  if (engine::AudioSource* fuente = audioSourcePuerta.get())
    fuente->play();
  else
    logErrorOnce("audioSourcePuerta", "audioSourcePuerta is not set; the door opens silently");
}

// The caller picks the clip as a pointer to a Sonidos member, and it is read only after Sonidos is
// known to exist.
void PZ_Palanca::Sonar(std::shared_ptr<engine::AudioClip> Sonidos::*clip, float volumen) {
  const Sonidos* s = Sonidos::sonidos.get();
  if (!s) {
    logErrorOnce("sonidos", "the level has no Sonidos; the lever is silent");
    return;
  }
  // A plain one-shot at the lever, on no mixer group.
  engine::AudioSource::playClipAtPoint(world(), s->*clip, transform().position(), volumen);
}
