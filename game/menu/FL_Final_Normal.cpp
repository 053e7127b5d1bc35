/*
 * Gives the ending's cut-scene a set of small steps to call: sounds, the blackout during the
 * escape, the changed shot and the end card. The steps keep no record of their order, so the
 * caller has to supply it. Two of them act beyond their own call: the concrete sound starts a fade
 * that `update` carries on, and the end card schedules the return to the menu.
 */
#include "game/menu/FL_Final_Normal.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "game/core/ES_Escenas.h"

CASA_REFLECT(FL_Final_Normal, "FL_Final_Normal") {
  t.field("camara", &FL_Final_Normal::camara);
  t.field("vidrioRompiendose", &FL_Final_Normal::vidrioRompiendose);
  t.field("corriendoConcreto", &FL_Final_Normal::corriendoConcreto);
  t.field("boom", &FL_Final_Normal::boom);
  t.field("boomInstantaneo", &FL_Final_Normal::boomInstantaneo);
  t.field("vozFinal", &FL_Final_Normal::vozFinal);
  t.field("suspenso", &FL_Final_Normal::suspenso);
  t.field("audioMixer", &FL_Final_Normal::audioMixer);
  t.field("enemigo", &FL_Final_Normal::enemigo);
  t.field("ventanaSana", &FL_Final_Normal::ventanaSana);
  t.field("ventanaRota", &FL_Final_Normal::ventanaRota);
  t.field("canvas", &FL_Final_Normal::canvas);
  t.field("puerta", &FL_Final_Normal::puerta);
  t.op("ReproducirSuspenso", &FL_Final_Normal::ReproducirSuspenso);
  t.op("Escapar", &FL_Final_Normal::Escapar);
  t.op("CambiarToma", &FL_Final_Normal::CambiarToma);
  t.op("ReproducirCorriendoConcreto", &FL_Final_Normal::ReproducirCorriendoConcreto);
  t.op("Boom", &FL_Final_Normal::Boom);
  t.op("ActivarCanvas", &FL_Final_Normal::ActivarCanvas);
  t.op("ReproducirVozFinal", &FL_Final_Normal::ReproducirVozFinal);
  t.op("RedireccionarEscenaMenu", &FL_Final_Normal::RedireccionarEscenaMenu);
}

// This helper and `Mostrar` skip an unset reference, so a scene may leave out a sound or an object
// and the other steps still run.
void FL_Final_Normal::Reproducir(const engine::Ref<engine::AudioSource>& fuente) {
  if (fuente) fuente->play();
}

void FL_Final_Normal::Mostrar(const engine::Ref<engine::GameObject>& objeto, bool mostrar) {
  if (objeto) objeto->setActive(mostrar);
}

void FL_Final_Normal::ReproducirSuspenso() { Reproducir(suspenso); }

void FL_Final_Normal::Escapar() {
  Reproducir(vidrioRompiendose);
  if (audioMixer) audioMixer->audioMixer().setFloat(parametroEscape, -60);
  // A mask of 0 selects no layer, so the camera draws no objects until `CambiarToma` sets the mask
  // again.
  if (camara) camara->cullingMask = 0;
}

void FL_Final_Normal::CambiarToma() {
  // The door, the enemy and the windows change before the camera's mask is restored, so the new
  // shot appears complete.
  if (puerta) puerta->setLocalEulerAngles({-90, 0, 23});
  Mostrar(enemigo, true);
  Mostrar(ventanaSana, false);
  Mostrar(ventanaRota, true);
  // The mask is a set of bits: 1 has just bit 0 set, so layer 0 alone is drawn.
  if (camara) camara->cullingMask = 1;
}

void FL_Final_Normal::ReproducirCorriendoConcreto() {
  Reproducir(corriendoConcreto);
  desvanecerCorriendo = true;
}

void FL_Final_Normal::Boom() { Reproducir(boom); }

void FL_Final_Normal::ActivarCanvas() {
  Mostrar(canvas, true);
  Reproducir(boomInstantaneo);
  // The method is called by its name, so this text must match the name registered in the
  // reflection block.
  invoke("RedireccionarEscenaMenu", esperaMenu);
}

void FL_Final_Normal::ReproducirVozFinal() { Reproducir(vozFinal); }

void FL_Final_Normal::RedireccionarEscenaMenu() {
  ES_Escenas::Cargar(world(), ES_Escenas::menu, "FL_Final_Normal on '" + name() + "'");
}

void FL_Final_Normal::update() {
  // Each frame takes away a share of the volume that is left, so the fade slows as it goes. At 60
  // frames a second the share is 1/120: a volume of 1 drops to about 0.992 in one frame and to
  // about 0.37 after 2 s.
  if (desvanecerCorriendo && corriendoConcreto)
    corriendoConcreto->volume =
        engine::mathf::lerp(corriendoConcreto->volume, 0, time().deltaTime() * 0.5f);
}
