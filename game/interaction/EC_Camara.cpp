/*
 * Turns look input into two smoothed angles, clamps them where limits are set and writes them as
 * the local rotation. Enabling the object runs Activar, which resets the view, makes this the
 * scene's main camera and turns off the player's audio listener; disabling it hands both back.
 * While active, update also passes this transform to JG_Vision, so what is in view follows the
 * hiding camera.
 */
#include "game/interaction/EC_Camara.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/player/FP_Controller.h"
#include "game/player/FP_Input.h"
#include "game/player/JG_Vision.h"

namespace {
const char* const kEjeMiradaX = "Mouse X";
const char* const kEjeMiradaY = "Mouse Y";

bool Limitado(float minimo, float maximo) {
  return minimo != EC_Camara::sinLimite && maximo != EC_Camara::sinLimite;
}
}  // namespace

CASA_REFLECT(EC_Camara, "EC_Camara") {
  t.field("sensibilidad", &EC_Camara::sensibilidad);
  t.field("minimoX", &EC_Camara::minimoX);
  t.field("maximoX", &EC_Camara::maximoX);
  t.field("minimoY", &EC_Camara::minimoY);
  t.field("maximoY", &EC_Camara::maximoY);
  t.field("suavidad", &EC_Camara::suavidad);
  // After the player's own view ray, so that the hiding camera's look is the one that counts.
  t.executionOrder(100);
}

void EC_Camara::awake() {
  controller = world().findObjectOfType<FP_Controller>();
  fpInput = world().findObjectOfType<FP_Input>();
  vision = world().findObjectOfType<JG_Vision>();
  // Activar uses this reference, so it has to be found before the object is first enabled.
  camara = getComponent<engine::Camera>();
  if (!camara) logError("no Camera on the hiding camera's object");
}

void EC_Camara::Activar() {
  anguloHorizontal = 0;
  anguloVertical = 0;
  // Look input left from the last stay would turn the view at once.
  entradaSuavizada = {};
  if (engine::Camera* c = camara.get()) c->setEnabled(true);
  activa = true;
  if (ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get()) {
    // Code that looks through camaraPrincipal, such as EJ_Observar, now uses this view.
    estado->camaraPrincipal = camara;
    if (engine::AudioListener* oido = estado->audioListenerJugador.get()) oido->setEnabled(false);
  }
}

void EC_Camara::Desactivar() {
  if (engine::Camera* c = camara.get()) c->setEnabled(false);
  if (FP_Controller* c = controller.get()) {
    // EC_Collider::Salir switches the camera object off before it gives control back, so the
    // player does not set off on movement input left from before hiding.
    c->inputX = 0;
    c->inputZ = 0;
  }
  activa = false;
  if (ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get()) {
    estado->camaraPrincipal = estado->camaraJugador;
    if (engine::AudioListener* oido = estado->audioListenerJugador.get()) oido->setEnabled(true);
  }
}

engine::Vector2 EC_Camara::EntradaBruta() const {
  const FP_Input* f = fpInput.get();
  if (f && f->UseMobileInput) return f->LookInput() + f->ShotInput();
  const auto& input = engine::Input::of(world());
  // The factor of 10 cancels the division by 10 in update: a mouse axis of 0.5 at sensibilidad 1
  // adds 0.5 to the angle once smoothed, while touch input stays divided.
  return {input.getAxis(kEjeMiradaX) * 10.0f, input.getAxis(kEjeMiradaY) * 10.0f};
}

void EC_Camara::update() {
  if (activa)
    if (JG_Vision* v = vision.get()) v->ActualizarVision(transform());
  const float dt = time().deltaTime();
  // The share of the gap closed this frame: suavidad 10 over 0.02 s gives 0.2. Capped at 1, since
  // a 0.2 s frame would give 2 and overshoot the input.
  const float factor = std::clamp(suavidad * dt, 0.0f, 1.0f);
  const engine::Vector2 bruta = EntradaBruta();
  entradaSuavizada.x += (bruta.x - entradaSuavizada.x) * factor;
  entradaSuavizada.y += (bruta.y - entradaSuavizada.y) * factor;
  anguloHorizontal += entradaSuavizada.x * sensibilidad / 10;
  anguloVertical += entradaSuavizada.y * sensibilidad / 10;
  // The stored angle itself is clamped, so pushing on past a limit builds up nothing that must be
  // undone before the view turns back.
  if (Limitado(minimoX, maximoX)) anguloHorizontal = std::clamp(anguloHorizontal, minimoX, maximoX);
  if (Limitado(minimoY, maximoY)) anguloVertical = std::clamp(anguloVertical, minimoY, maximoY);
  // The sign flips only here, so the Y limits apply before it: a maximoY of 30 keeps the x angle
  // at -30 or above.
  transform().setLocalEulerAngles({-anguloVertical, anguloHorizontal, 0});
}
