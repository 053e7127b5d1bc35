/*
 * Runs the death sequence as routines side by side. Reproducir starts one that keeps turning this
 * object to the enemy and one that steps through the timeline: 3.2 seconds of turning, the death
 * animation, the blackout, then game over or respawn. They share reproduciendo, which the timeline
 * clears to end the turn, while enCurso stays up until the whole sequence is over. On a respawn a
 * third routine shows the lives left while the timeline goes on.
 */
#include "game/enemy/JG_AnimacionMorir.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "game/audio/MS_MusicaPersecucion.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/EX_CopiarTransform_Eje_Y.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Voces.h"
#include "game/hud/UI_Canvas.h"
#include "game/hud/UI_Canvas_Dinamico.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/FP_Joystick.h"
#include "game/player/JG_Jugador.h"

CASA_REFLECT(JG_AnimacionMorir, "JG_AnimacionMorir") {
  t.field("jugador", &JG_AnimacionMorir::jugador);
  t.field("enemigo", &JG_AnimacionMorir::enemigo);
  t.field("camaraJugador", &JG_AnimacionMorir::camaraJugador);
  t.field("joystick", &JG_AnimacionMorir::joystick);
  t.field("camaraAnimacion", &JG_AnimacionMorir::camaraAnimacion);
  t.field("copiarEjeY", &JG_AnimacionMorir::copiarEjeY);
  t.field("animator", &JG_AnimacionMorir::animator);
  t.field("IceParticles", &JG_AnimacionMorir::IceParticles);
  t.field("texto", &JG_AnimacionMorir::texto);
  t.field("CameraPoint", &JG_AnimacionMorir::CameraPoint);
  t.field("NoLifes", &JG_AnimacionMorir::NoLifes);
  t.op("Reproducir", &JG_AnimacionMorir::Reproducir);
  t.op("Reiniciar", &JG_AnimacionMorir::Reiniciar);
}

namespace {
constexpr engine::Color blanco{1, 1, 1, 1};
// The same white with zero alpha, so the fade between the two changes nothing but the opacity.
constexpr engine::Color blancoClaro{1, 1, 1, 0};
constexpr engine::Color grisVidas{0.925f, 0.925f, 0.925f, 0.925f};
}  // namespace

void JG_AnimacionMorir::start() {
  // Kept so that Reiniciar can put the field of view back.
  if (camaraAnimacion) campoDeVisionInicial = camaraAnimacion->fieldOfView;
}

// The field name is also the key of the log entry, so each missing field is reported on its own.
void JG_AnimacionMorir::Falta(const char* campo) const {
  logErrorOnce(campo, "'" + std::string(campo) + "' is not set; the death sequence skips it");
}

void JG_AnimacionMorir::Reproducir() {
  // enCurso outlasts reproduciendo, so a call during the blackout or the respawn is ignored too.
  if (reproduciendo || enCurso) return;
  if (!jugador) {
    Falta("jugador");
    return;
  }
  if (!enemigo) Falta("enemigo");
  // Raised before the routines start, so a second catch in the same frame already finds it set.
  enCurso = true;
  if (UI_Canvas* canvas = UI_Canvas::canvas.get()) canvas->DesactivarBotones();
  if (FP_Joystick* j = joystick.get()) j->ReseteaarJoystick();
  startRoutine(Mirar_Corrutina());
  startRoutine(Aumentar_Vision());
}

// Clearing the flag ends the turn to the enemy at its next check; the timeline in Aumentar_Vision
// goes on, and enCurso keeps its value.
void JG_AnimacionMorir::Reiniciar() {
  reproduciendo = false;
  if (camaraAnimacion) camaraAnimacion->fieldOfView = campoDeVisionInicial;
}

engine::Routine JG_AnimacionMorir::Mirar_Corrutina() {
  reproduciendo = true;
  while (reproduciendo) {
    if (const EN_Enemigo* e = enemigo.get()) {
      const engine::Vector3 destino = e->transform().position() - engine::Vector3{0, 0.1f, 0};
      const engine::Vector3 hacia = destino - transform().position();
      // With the two points practically in one place there is no direction to look in, so the
      // rotation stays as it is for this frame.
      if (hacia.sqrMagnitude() > 1e-8f) {
        // The share of the turn made this frame: about 0.42 at 60 frames a second, and the whole
        // of it from 0.04 seconds a frame upwards.
        const float factor = std::min(1.0f, 25.0f * time().deltaTime());
        transform().setRotation(engine::Quaternion::lerp(
            transform().rotation(), engine::Quaternion::lookRotation(hacia), factor));
      }
    }
    co_await engine::wait::nextFrame();
  }
}

engine::Routine JG_AnimacionMorir::ContarSegundos(float segundos) {
  for (float t = 0; t < segundos; t += time().deltaTime()) co_await engine::wait::nextFrame();
}

engine::Routine JG_AnimacionMorir::Aumentar_Vision() {
  Inicio();
  co_await ContarSegundos(segundosGiro);
  // Ends the loop in Mirar_Corrutina before the death animation starts. The Y copy also stops here
  // and resumes in DevolverControles.
  reproduciendo = false;
  if (copiarEjeY) copiarEjeY->copiando = false;
  if (animator) animator->play(estadoMorir);
  co_await ContarSegundos(segundosOscuro);
  Oscurecer();
  co_await engine::wait::seconds(0.2);

  ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  // A missing scene state counts as no lives left. This branch skips DevolverControles, so the
  // class leaves the death camera on and the buttons off.
  if (!estado || estado->SinVidas()) {
    NoLifes.invoke();
    if (EN_Enemigo* e = enemigo.get()) e->gameObject().setActive(false);
    enCurso = false;
    co_return;
  }
  Resucitar();
  // A player destroyed meanwhile also ends the wait, which would otherwise hold the sequence, and
  // enCurso with it, for good.
  co_await engine::wait::until([this] { return !jugador || jugador->Reactivado; });
  if (jugador) jugador->DesbloquearMovimiento();
  co_await engine::wait::seconds(0.1);
  DevolverControles();
  // For 0.7 seconds after the controls are back enCurso still holds, so a new catch does not start
  // the sequence again.
  co_await ContarSegundos(0.7f);
  enCurso = false;
}

void JG_AnimacionMorir::Inicio() {
  // The camera is moved to its point before it is switched on; without a point it films from where
  // it stands.
  if (engine::Camera* camara = camaraAnimacion.get()) {
    if (const engine::Transform* punto = CameraPoint.get())
      camara->transform().setPositionAndRotation(punto->position(), punto->rotation());
    else
      Falta("CameraPoint");
    camara->setEnabled(true);
  } else {
    Falta("camaraAnimacion");
  }
  if (const Sonidos* s = Sonidos::sonidos.get()) {
    if (s->musicaAmbiente) s->musicaAmbiente->stop();
    if (s->musicaPersecucion && s->musicaPersecucion->audioSource)
      s->musicaPersecucion->audioSource->stop();
    if (s->sonidoFinal) s->sonidoFinal->play();
  }
  if (IceParticles) IceParticles->setActive(true);
  if (camaraJugador) camaraJugador->setEnabled(false);
}

void JG_AnimacionMorir::Oscurecer() {
  if (UI_Canvas_Dinamico* overlay = UI_Canvas_Dinamico::canvas_dinamico.get())
    overlay->Aparecer(overlay->fondoNegro.get(), 1.75f, true, 3.0f);
}

void JG_AnimacionMorir::Resucitar() {
  startRoutine(Mostrar_Hora());
  if (const Sonidos* s = Sonidos::sonidos.get()) {
    if (s->suspenso_1)
      engine::AudioSource::playClipAtPoint(world(), s->suspenso_1, jugador->transform().position(),
                                           1.0f);
    if (s->musicaAmbiente) {
      s->musicaAmbiente->volume = 0.1f;
      s->musicaAmbiente->play();
    }
    if (MS_MusicaPersecucion* musica = s->musicaPersecucion.get()) {
      // The chase track restarts at volume zero, ready to be eased up by EN_Voces in the next
      // chase.
      musica->volumen = 0;
      musica->CambiarDeAudio();
      if (musica->audioSource) musica->audioSource->play();
    }
  }
  if (animator) animator->play(estadoDespertar);
  // Without this, EN_Voces would go on raising the volume for the chase that ended in the catch,
  // and the next chase would not count as a new start that changes the track.
  if (enemigo && enemigo->voces) enemigo->voces->_musicaActivada = false;
  jugador->Recolocar_Y_Despertar();
  // The respawn point is handed over now, while copying is still off; DevolverControles turns it
  // on again.
  if (copiarEjeY && jugador->puntoResucitacion)
    copiarEjeY->AsignarTransform(*jugador->puntoResucitacion);
  if (engine::Transform* cabeza = jugador->transform().child(0))
    cabeza->setRotation(engine::Quaternion::identity());
}

void JG_AnimacionMorir::DevolverControles() {
  if (camaraAnimacion) camaraAnimacion->setEnabled(false);
  if (IceParticles) IceParticles->setActive(false);
  if (camaraJugador) camaraJugador->setEnabled(true);
  if (copiarEjeY) copiarEjeY->copiando = true;
  if (UI_Canvas* canvas = UI_Canvas::canvas.get())
    canvas->ActivarBotones(IT_Interactivo::AccionesPredeterminadas, true);
}

// Shows the lives left, not a time: 2.5 seconds steady, then a fade of 1.25 seconds.
engine::Routine JG_AnimacionMorir::Mostrar_Hora() {
  engine::Text* t = texto.get();
  if (!t) {
    Falta("texto");
    co_return;
  }
  const int vidas = ES_EstadoEscena::estadoEscena ? ES_EstadoEscena::estadoEscena->Vidas() : 0;
  t->setText(prefijoVidas + std::to_string(vidas));
  t->setColor(grisVidas);
  t->gameObject().setActive(true);
  co_await engine::wait::seconds(2.5);
  // f goes from 0 to 1 in 1.25 seconds, so after 0.625 seconds the text is half transparent.
  for (float f = 0; f < 1.0f; f += time().deltaTime() / 1.25f) {
    // The text may be destroyed during a wait, so texto is checked again before t is used.
    if (!texto) co_return;
    t->setColor(engine::Color::lerp(blanco, blancoClaro, f));
    co_await engine::wait::nextFrame();
  }
  if (texto) t->gameObject().setActive(false);
}
