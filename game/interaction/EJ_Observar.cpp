/*
 * Brings an object before the main camera, holds it there and flies it back, all inside the
 * routine IniciarProceso, which takes one step per frame. Two flags steer it: observando blocks a
 * second start until the return has ended, and sosteniendo chooses between holding and returning.
 * AccionSecundaria clears sosteniendo from outside, and the running loop picks that up. The
 * starting pose, parent and layer are locals of the routine, so they last exactly as long as one
 * viewing.
 */
#include "game/interaction/EJ_Observar.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/hud/UI_Canvas.h"
#include "game/hud/UI_Observacion.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_Jugador.h"

CASA_REFLECT(EJ_Observar, "EJ_Observar") {
  t.field("eje", &EJ_Observar::eje);
  t.field("distancia", &EJ_Observar::distancia);
  t.field("observacion", &EJ_Observar::observacion);
  t.field("posicionObjetivo", &EJ_Observar::posicionObjetivo);
  t.field("rotacionObjetivo", &EJ_Observar::rotacionObjetivo);
  t.field("cambioRapido", &EJ_Observar::cambioRapido);
  t.op("AccionSecundaria", &EJ_Observar::AccionSecundaria);
}

namespace {
void Capa(engine::Transform* modelo, int capa) {
  if (!modelo) return;
  modelo->gameObject().setLayer(capa);
  // Only the model and its first child change layer, and both get the same one.
  if (engine::Transform* hijo = modelo->child(0)) hijo->gameObject().setLayer(capa);
}

void Controlar(JG_Jugador* j, bool estado) {
  if (FP_Controller* c = j ? j->fp_Controller.get() : nullptr) c->canControl = estado;
}
}  // namespace

void EJ_Observar::awake() { jugador = world().findObjectOfType<JG_Jugador>(); }

void EJ_Observar::Interaccionar(TipoAccion accion, bool /*seSolto*/) {
  if (accion != TipoAccion::Observar || observando) return;
  startRoutine(IniciarProceso());
}

void EJ_Observar::AccionSecundaria(const std::string& accion) {
  // Any other word is ignored. The object does not move here; the loop starts the return at its
  // next step.
  if (accion == palabraSoltar) sosteniendo = false;
}

engine::Vector3 EJ_Observar::EjeLocal() const {
  switch (eje) {
    case Eje::X:
      return engine::Vector3::right();
    case Eje::Z:
      return engine::Vector3::forward();
    default:
      return engine::Vector3::up();
  }
}

engine::Routine EJ_Observar::IniciarProceso() {
  const ES_EstadoEscena* estado = ES_EstadoEscena::estadoEscena.get();
  engine::Camera* camara = estado ? estado->camaraPrincipal.get() : nullptr;
  // Leaves before observando is set, so a later attempt can start afresh.
  if (!camara) {
    logError("the scene has no main camera to look through");
    co_return;
  }
  camaraActual = &camara->transform();
  observando = true;
  sosteniendo = true;
  engine::Transform& t = transform();
  // Taken before the parent changes, because these values are local to the original parent and the
  // return aims at them.
  const engine::Vector3 posicionInicial = t.localPosition();
  const engine::Quaternion rotacionInicial = t.localRotation();
  const engine::Ref<engine::Transform> padreInicial = t.parent();
  const engine::Ref<engine::Transform> modeloObservado = t.child(0);
  const engine::Quaternion rotacionModeloInicial =
      modeloObservado ? modeloObservado->localRotation() : engine::Quaternion::identity();
  const int capaInicial = modeloObservado ? modeloObservado->gameObject().layer() : 0;
  const int capa = world().layers().index(capaObservar);
  if (capa >= 0)
    Capa(modeloObservado.get(), capa);
  else
    logErrorOnce("capa", "the layer table has no layer '" + capaObservar + "'");
  // Under the camera the object follows the view, and posicionObjetivo and rotacionObjetivo are
  // read in camera space.
  t.setParent(camaraActual.get(), true);
  bool terminado = false;
  bool observacionDetenida = false;
  IT_PuertaBase::Observar(observacion);

  while (!terminado) {
    const float dt = time().deltaTime();
    if (sosteniendo) {
      // Each frame closes a share of the remaining distance: over 0.02 s that is 18 * 0.02 = 0.36,
      // so the motion slows as it arrives.
      t.setLocalPosition(engine::Vector3::lerp(t.localPosition(),
                                               posicionObjetivo + engine::Vector3(0, 0, distancia),
                                               velocidadPosicion * dt));
      t.setLocalRotation(engine::Quaternion::slerp(t.localRotation(),
                                                   engine::Quaternion::euler(rotacionObjetivo),
                                                   velocidadRotacion / 10 * dt));
      // Only a full deflection turns the model.
      const int n = static_cast<int>(engine::Input::of(world()).getAxisRaw(ejeGiro));
      // The cast drops fractions, so 0.9 counts as 0; an axis of 1 over 0.02 s turns the model by
      // -1 * 100 * 0.02 = -2.
      if (engine::Transform* modelo = modeloObservado.get())
        modelo->rotate(EjeLocal(), static_cast<float>(-n) * velocidadRotacion * dt);
      // Repeated every frame of the hold, so control given back elsewhere in the meantime is taken
      // away again.
      Controlar(jugador.get(), false);
    } else {
      // With cambioRapido the old layer returns as the flight back begins; otherwise it waits for
      // the arrival.
      if (cambioRapido) Capa(modeloObservado.get(), capaInicial);
      // Done once per viewing, so a caption that something else asks for during the flight back is
      // not cut off.
      if (!observacionDetenida) {
        if (UI_Canvas* canvas = UI_Canvas::canvas.get())
          if (UI_Observacion* o = canvas->observacion.get()) o->DetenerObservacion();
        observacionDetenida = true;
      }
      // The old parent comes back before the steps below, whose targets are local to it.
      t.setParent(padreInicial.get(), true);
      t.setLocalPosition(engine::Vector3::lerp(t.localPosition(), posicionInicial, 18 * dt));
      t.setLocalRotation(engine::Quaternion::slerp(t.localRotation(), rotacionInicial,
                                                   velocidadRotacion / 10 * dt));
      if (engine::Transform* modelo = modeloObservado.get())
        modelo->setLocalRotation(engine::Quaternion::slerp(
            modelo->localRotation(), rotacionModeloInicial, velocidadRotacion / 5 * dt));
      // The player can move again as soon as the return starts, not when it ends.
      Controlar(jugador.get(), true);
      // The shrinking steps approach the start without landing on it, so a small distance ends the
      // loop: from 1 unit away at 0.36 per frame, that takes 16 frames.
      if ((t.localPosition() - posicionInicial).magnitude() < 0.001f) {
        terminado = true;
        Capa(modeloObservado.get(), capaInicial);
      }
    }
    // Gives the frame back; without this wait the loop would spin without time passing.
    co_await engine::wait::nextFrame();
  }
  // Cleared last, because a viewing started in mid-flight would record that passing pose as its
  // starting one.
  observando = false;
}
