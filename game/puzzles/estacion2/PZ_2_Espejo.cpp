/*
 * Runs a mirror from touch to throw. Tocar checks what the wallet holds and either shows a text or
 * starts Vibrar, which plays the arm animation and the clip, shakes the mirror and counts the
 * touch. On the third shake Vibrar calls Lanzar, which frees the body, shows the key and books
 * Desactivar_Collider. The static _primerEspejoTirado is shared by all mirrors, so one throw turns
 * later touches on every mirror into a text.
 */
#include "game/puzzles/estacion2/PZ_2_Espejo.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_Utilidades.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/player/JG_Brazo.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/estacion2/PZ_2_Cruz.h"

CASA_REFLECT(PZ_2_Espejo, "PZ_2_Espejo") {
  t.field("_lanzado", &PZ_2_Espejo::_lanzado);
  t.field("jugador", &PZ_2_Espejo::jugador);
  t.field("boxCollider", &PZ_2_Espejo::boxCollider);
  t.field("rigidbody", &PZ_2_Espejo::rigidbody);
  t.field("lanzar", &PZ_2_Espejo::lanzar);
  t.field("rotar", &PZ_2_Espejo::rotar);
  t.field("audioSource", &PZ_2_Espejo::audioSource);
  t.field("scaryZorv", &PZ_2_Espejo::scaryZorv);
  t.field("cruz", &PZ_2_Espejo::cruz);
  t.field("llave", &PZ_2_Espejo::llave);
  t.field("estadoBrazo", &PZ_2_Espejo::estadoBrazo);
  t.field("textoSinCruz", &PZ_2_Espejo::textoSinCruz);
  t.field("textoCruzIncorrecta", &PZ_2_Espejo::textoCruzIncorrecta);
  t.field("textoEspejoYaTirado", &PZ_2_Espejo::textoEspejoYaTirado);
  t.op("Tocar", &PZ_2_Espejo::Tocar);
  t.op("Lanzar", &PZ_2_Espejo::Lanzar);
  t.op(PZ_2_Espejo::operacionDesactivarCollider, &PZ_2_Espejo::Desactivar_Collider);
}

namespace {

constexpr double esperaSusto = 0.35;
constexpr double esperaVibracion = 1.25;
constexpr float duracionVibracion = 0.75f;
constexpr double pasoVibracion = 0.07;
constexpr float amplitudVibracion = 0.007f;

// A new play of the level starts with no mirror thrown, whatever the last play left: every
// load that replaces the loaded scenes clears the flag before anything in the new scene wakes,
// and so does every new world.
const bool primerEspejoSeReinicia =
    (engine::World::addInitializer([](engine::World& world) {
       PZ_2_Espejo::_primerEspejoTirado = false;
       world.sceneLoaded.add([&world](engine::Scene& scene) {
         const auto& cargadas = world.scenes();
         // A scene loaded beside others makes the list longer than one, so the flag stands; a
         // scene that is alone counts as a new play.
         if (cargadas.size() == 1 && cargadas.front().get() == &scene)
           PZ_2_Espejo::_primerEspejoTirado = false;
       });
     }),
     true);

}  // namespace

void PZ_2_Espejo::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion == TipoAccion::Recoger) Tocar();
}

void PZ_2_Espejo::Tocar() {
  if (_primerEspejoTirado) {
    IT_PuertaBase::Observar(textoEspejoYaTirado);
    return;
  }
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  const bool conCruz = cartera && cartera->Contiene<PZ_2_Cruz>();
  // Holding some PZ_2_Cruz is enough for conCruz, but the item in hand must also be the one named
  // in cruz. An unset cruz matches none, so every cross gets the wrong-cross text.
  if (conCruz && cruz && cartera->ElementoEnCartera() == cruz.get()) {
    // A touch during a shake is dropped, not queued, so toquesEspejo grows by one per finished
    // shake.
    if (vibrando || _lanzado) return;
    stopRoutine(rutinaVibrar);
    rutinaVibrar = startRoutine(Vibrar());
  } else if (conCruz) {
    IT_PuertaBase::Observar(textoCruzIncorrecta);
  } else {
    IT_PuertaBase::Observar(textoSinCruz);
  }
}

void PZ_2_Espejo::update() {
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  const bool cruzEnMano = cartera && cruz && cartera->ElementoEnCartera() == cruz.get();
  VisibleParaMano = !cruzEnMano && !_lanzado;
}

void PZ_2_Espejo::AnimarBrazo() {
  const JG_Jugador* j = jugador.get();
  JG_Brazo* brazo = j ? j->brazo.get() : nullptr;
  if (!brazo) {
    logErrorOnce("brazo", "jugador or its arm is not set; the touch plays no arm animation");
    return;
  }
  if (engine::Animator* movimiento = brazo->animatorBrazoMovimiento.get()) movimiento->rebind();
  brazo->ReproducirAnimacion(estadoBrazo);
}

void PZ_2_Espejo::ReproducirSusto() {
  engine::AudioSource* fuente = audioSource.get();
  if (!fuente) {
    logErrorOnce("audioSource", "audioSource is not set; the touches are silent");
    return;
  }
  // The count starts at 0, so the third touch needs clip 2. The negative test comes before the
  // cast, which would turn -1 into a huge index.
  if (toquesEspejo < 0 || toquesEspejo >= static_cast<int>(scaryZorv.size())) {
    logError("scaryZorv has no clip for touch " + std::to_string(toquesEspejo + 1));
    return;
  }
  fuente->clip = scaryZorv[static_cast<std::size_t>(toquesEspejo)];
  fuente->play();
}

engine::Routine PZ_2_Espejo::Vibrar() {
  vibrando = true;
  // Every offset is added to this rest position, so the shakes don't add up to a drift and the
  // mirror can be put back exactly.
  const engine::Vector3 posicion = transform().position();
  AnimarBrazo();
  co_await engine::wait::seconds(esperaSusto);
  ReproducirSusto();
  co_await engine::wait::seconds(esperaVibracion);
  float restante = duracionVibracion;
  // Counts 0.75 down by 0.07: after 10 passes 0.05 is left, after 11 it is -0.02, so the mirror
  // jumps 11 times in about 0.77 s.
  do {
    transform().setPosition(posicion + ES_Utilidades::VectorRandom(engine::Vector3::zero(),
                                                                   -amplitudVibracion,
                                                                   amplitudVibracion, 1, random()));
    co_await engine::wait::seconds(pasoVibracion);
    restante -= static_cast<float>(pasoVibracion);
  } while (restante >= 0);
  transform().setPosition(posicion);
  vibrando = false;
  // toquesEspejo still counts the earlier shakes here: 0, 1, then 2, which is toqueLanzamiento, on
  // the third. Raising it first would throw on the second.
  if (toquesEspejo == toqueLanzamiento) Lanzar();
  ++toquesEspejo;
}

void PZ_2_Espejo::Lanzar() {
  if (engine::Rigidbody* cuerpo = rigidbody.get()) {
    cuerpo->collisionDetection = engine::CollisionDetection::continuous;
    // A kinematic body is not driven by gravity or velocity, so it is freed before both are set.
    cuerpo->isKinematic = false;
    cuerpo->useGravity = true;
    cuerpo->setVelocity(lanzar);
    cuerpo->setAngularVelocity(rotar);
  } else {
    logError("rigidbody is not set; the mirror stays on the wall");
  }
  if (engine::GameObject* objeto = llave.get())
    objeto->setActive(true);
  else
    logError("llave is not set; no key shows behind the mirror");
  _lanzado = true;
  IT_PuertaBase::Reproducir(*this, &Sonidos::metal_2, 0.7f);
  IT_PuertaBase::Reproducir(*this, &Sonidos::suspenso_1, 0.7f);
  IT_PuertaBase::Reproducir(*this, &Sonidos::voces_1, 0.2f);
  _primerEspejoTirado = true;
  // Called by name, so the string must match the op registered in CASA_REFLECT; both use the one
  // constant.
  invoke(operacionDesactivarCollider, static_cast<float>(esperaDesactivarCollider));
}

void PZ_2_Espejo::Desactivar_Collider() {
  if (engine::BoxCollider* c = boxCollider.get()) c->setEnabled(false);
  // With its collider off, a body left to gravity would fall through the floor, so it is made
  // kinematic in the same call.
  if (engine::Rigidbody* cuerpo = rigidbody.get()) {
    cuerpo->collisionDetection = engine::CollisionDetection::discrete;
    cuerpo->isKinematic = true;
  }
}
