/*
 * Plays a cassette's recording through the player's audio source and lowers the level's mix
 * meanwhile. ReproducirCasete finds clip, source and mixer, starts the sound and schedules
 * DetenerCasete for the clip's end. Dropping the tape calls the same stop earlier. The flag
 * sonando and the kept clip grabacion tell the stop what this tape started, since source and mixer
 * are shared with other code.
 */
#include "game/puzzles/extras/PZ_Casete.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"

CASA_REFLECT(PZ_Casete, "PZ_Casete") {
  t.field("numeroCasete", &PZ_Casete::numeroCasete);
  t.field("objetoActivar", &PZ_Casete::objetoActivar);
  t.op("ReproducirCasete", &PZ_Casete::ReproducirCasete);
  t.op("DetenerCasete", &PZ_Casete::DetenerCasete);
}

void PZ_Casete::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Recogible::Interaccionar(accion, seSolto);
  // Only the press counts; the release of the same tap would otherwise start the tape over.
  if (accion == TipoAccion::Casete && !seSolto) ReproducirCasete();
}

// The caller's name is ignored: the arm is given the name of objetoActivar, or ObjetoNinguno when
// that is unset.
void PZ_Casete::Recoger(const std::string& /*ObjetoBrazo*/) {
  // Without an arm model of its own the arm shows the cassette itself.
  const engine::GameObject* modelo = objetoActivar.get();
  IT_Recogible::Recoger(modelo ? modelo->name : JG_Brazo::ObjetoNinguno);
}

void PZ_Casete::Soltar(Caida caida) {
  IT_Recogible::Soltar(caida);
  DetenerCasete();
}

std::shared_ptr<engine::AudioClip> PZ_Casete::Grabacion() {
  const Sonidos* s = Sonidos::sonidos.get();
  if (!s) {
    logErrorOnce("sonidos", "the level has no Sonidos; the tape is silent");
    return nullptr;
  }
  // With 3 clips the numbers 0 to 2 pass, while -1 and 3 are logged and give no clip. The size is
  // cast to int so that a negative number is not compared as a huge unsigned one.
  if (numeroCasete < 0 || numeroCasete >= static_cast<int>(s->audios_casete.size())) {
    logErrorOnce("numeroCasete", "numeroCasete " + std::to_string(numeroCasete) +
                                     " is outside Sonidos::audios_casete (" +
                                     std::to_string(s->audios_casete.size()) + " clips)");
    return nullptr;
  }
  std::shared_ptr<engine::AudioClip> clip = s->audios_casete[numeroCasete];
  if (!clip) logErrorOnce("clip", "Sonidos::audios_casete has no clip at this tape's number");
  return clip;
}

engine::AudioSource* PZ_Casete::AudioJugador() {
  const JG_Jugador* j = jugador.get();
  engine::AudioSource* fuente = j ? j->audioJugador.get() : nullptr;
  if (!fuente) logErrorOnce("audioJugador", "the player has no audio source (audioJugador)");
  return fuente;
}

engine::AudioMixer* PZ_Casete::Mezclador() {
  const ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  if (!estado || !estado->audioGlobal) {
    logErrorOnce("audioGlobal", "no mixer group ES_EstadoEscena::audioGlobal; the mix stays");
    return nullptr;
  }
  return &estado->audioGlobal->audioMixer();
}

void PZ_Casete::ReproducirCasete() {
  // A replay drops the stop left from the first play, which would end the new one early.
  cancelInvoke("DetenerCasete");
  std::shared_ptr<engine::AudioClip> clip = Grabacion();
  engine::AudioSource* fuente = AudioJugador();
  if (!clip || !fuente) return;
  // A missing mixer or parameter is only logged; the tape still plays, over an unlowered mix.
  if (engine::AudioMixer* mezclador = Mezclador();
      mezclador && !mezclador->setFloat(PZ_Puerta_Final::parametroVolumen, decibelesCasete))
    logErrorOnce("parametro", "the mixer exposes no '" + PZ_Puerta_Final::parametroVolumen + "'");
  fuente->clip = clip;
  fuente->loop = false;
  fuente->volume = volumenCasete;
  fuente->play();
  grabacion = clip;
  sonando = true;
  // The source does not loop, so the clip's length is when the mix should come back.
  invoke("DetenerCasete", clip->length());
}

void PZ_Casete::DetenerCasete() {
  // Whatever way the tape ends, no stop of this tape stays pending to cut a later one short.
  cancelInvoke("DetenerCasete");
  // A drop after the tape has ended, or before it ever ran, leaves mix and source alone.
  if (!sonando) return;
  sonando = false;
  // The mix comes back only from this tape's own level: an ending that silenced the house
  // since keeps its silence.
  if (engine::AudioMixer* mezclador = Mezclador()) {
    float actual = 0;
    // The exact comparison works on the same constant that was written. At -20 the level goes to
    // 0; at any other value it is left as found.
    if (mezclador->getFloat(PZ_Puerta_Final::parametroVolumen, actual) && actual == decibelesCasete)
      mezclador->setFloat(PZ_Puerta_Final::parametroVolumen, 0);
  }
  // The player's source may carry another clip by now; it is stopped only while it still plays
  // this recording.
  if (engine::AudioSource* fuente = AudioJugador();
      fuente && fuente->isPlaying() && fuente->clip == grabacion)
    fuente->stop();
  grabacion.reset();
}
