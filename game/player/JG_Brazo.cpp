/*
 * Shows a posed arm that follows the camera and eases into place whenever something new is held.
 * Activar sets the side, looks up a pose by item or by static model name, plays it and restarts
 * Rotar, which moves brazoAnimacion from the start pose towards the rest pose saved by start.
 * Separately, lateUpdate keeps this object's own transform at the camera.
 */
#include "game/player/JG_Brazo.h"

#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh_renderer.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"

CASA_REFLECT(JG_Brazo, "JG_Brazo") {
  t.field("animator", &JG_Brazo::animator);
  t.field("brazoAnimacion", &JG_Brazo::brazoAnimacion);
  t.field("brazoAnimado", &JG_Brazo::brazoAnimado);
  t.field("skinnedMeshRenderer", &JG_Brazo::skinnedMeshRenderer);
  t.field("camara", &JG_Brazo::camara);
  t.field("suavidad", &JG_Brazo::suavidad);
  t.field("animatorBrazoMovimiento", &JG_Brazo::animatorBrazoMovimiento);
  t.field("posicionInicial", &JG_Brazo::posicionInicial);
  t.field("rotacionInicial", &JG_Brazo::rotacionInicial);
  t.field("velocidad", &JG_Brazo::velocidad);
  t.field("brazoElementos", &JG_Brazo::brazoElementos);
  t.field("brazoElementosRepetidos", &JG_Brazo::brazoElementosRepetidos);
  t.field("brazoObjetosEstaticos", &JG_Brazo::brazoObjetosEstaticos);
  t.op("Desactivar", &JG_Brazo::Desactivar);
  t.op("Escondido", &JG_Brazo::Escondido);
  t.op("ReproducirAnimacion", &JG_Brazo::ReproducirAnimacion);
}

void JG_Brazo::start() {
  if (!brazoAnimacion) {
    logError("brazoAnimacion is not set");
  } else {
    // Has to be read before Rotar overwrites the part; a later reading would take a half-eased
    // pose for the rest pose.
    posicionReposo = brazoAnimacion->localPosition();
    rotacionReposo = brazoAnimacion->localRotation();
  }
  if (!camara) logError("camara is not set");
}

void JG_Brazo::lateUpdate() {
  const engine::Transform* objetivo = camara.get();
  if (!objetivo) return;
  // Only the turn lags; the position is copied exactly. A suavidad of 10 over 0.02 s closes 0.2 of
  // the remaining angle, and 0 never turns the arm.
  const float fraccion = engine::mathf::clamp01(suavidad * time().deltaTime());
  transform().setRotation(
      engine::Quaternion::slerp(transform().rotation(), objetivo->rotation(), fraccion));
  transform().setPosition(objetivo->position());
}

void JG_Brazo::Activar(IT_Recogible* elemento, Lado lado, const std::string& objetoBrazo) {
  AsignarLado(lado);
  if (brazoAnimado) brazoAnimado->setActive(true);
  const std::string* pose = BuscarPose(elemento, objetoBrazo);
  if (!pose) {
    if (brazoAnimado) brazoAnimado->setActive(false);
    return;
  }
  if (animator) animator->play(*pose);
  // Two running copies would both write brazoAnimacion, so the old one is stopped first.
  stopRoutine(rutinaRotar);
  rutinaRotar = startRoutine(Rotar());
}

// The sign of the x scale carries the side, so asking for the current side changes nothing. A flip
// replaces the whole local scale with unit size.
void JG_Brazo::AsignarLado(Lado lado) {
  const float x = transform().lossyScale().x;
  if (lado == Lado::Izquierdo && x > 0) transform().setLocalScale({-1, 1, 1});
  if (lado == Lado::Derecho && x < 0) transform().setLocalScale({1, 1, 1});
}

// Tries the exact item, then its exact dynamic class; a subclass of the sample does not match, and
// an unmatched item never falls through to the static models. The result points into one of the
// lists, so it holds only until that list changes.
const std::string* JG_Brazo::BuscarPose(IT_Recogible* elemento, const std::string& objetoBrazo) {
  if (elemento) {
    for (const auto& e : brazoElementos)
      if (e.elemento.get() == elemento) return &e.nombrePosicionAnimacion;
    for (const auto& e : brazoElementosRepetidos) {
      const IT_Recogible* muestra = e.elemento.get();
      if (muestra && typeid(*muestra) == typeid(*elemento)) return &e.nombrePosicionAnimacion;
    }
    return nullptr;
  }
  if (objetoBrazo == ObjetoNinguno) return nullptr;
  for (const auto& e : brazoObjetosEstaticos) {
    engine::GameObject* modelo = e.objeto.get();
    if (modelo && modelo->name == objetoBrazo) {
      // The lookup also switches the model on; Desactivar switches it off again.
      modelo->setActive(true);
      return &e.nombrePosicionAnimacion;
    }
  }
  return nullptr;
}

// Never ends by itself: the pose keeps closing in on the rest pose until the next Activar.
engine::Routine JG_Brazo::Rotar() {
  const engine::Quaternion rotacionDesde = engine::Quaternion::euler(rotacionInicial);
  if (engine::Transform* parte = brazoAnimacion.get()) {
    parte->setLocalPosition(posicionInicial);
    parte->setLocalRotation(rotacionDesde);
  }
  float t = 0;
  // The handle is read again each frame, so the loop ends once the part is gone.
  while (engine::Transform* parte = brazoAnimacion.get()) {
    // With velocidad 5 and 0.02 s frames, t runs 0.1, 0.19, 0.271: quick at first, then ever
    // slower.
    t = engine::mathf::lerp(t, 1.0f, velocidad * time().deltaTime());
    parte->setLocalPosition(engine::Vector3::lerp(posicionInicial, posicionReposo, t));
    parte->setLocalRotation(engine::Quaternion::slerp(rotacionDesde, rotacionReposo, t));
    co_await engine::wait::nextFrame();
  }
}

void JG_Brazo::Desactivar() {
  if (brazoAnimado) brazoAnimado->setActive(false);
  for (const auto& e : brazoObjetosEstaticos)
    if (e.objeto) e.objeto->setActive(false);
}

// The held item is looked up at each call, so hiding and showing act on whatever is in hand at
// that moment. One mesh of it is switched: its own, or else one found among its children.
void JG_Brazo::Escondido(bool estado) {
  if (skinnedMeshRenderer) skinnedMeshRenderer->setEnabled(!estado);
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  const IT_Interactivo* enMano = cartera ? cartera->ElementoEnCartera() : nullptr;
  if (!enMano) return;
  engine::MeshRenderer* malla = enMano->getComponent<engine::MeshRenderer>();
  if (!malla) malla = enMano->getComponentInChildren<engine::MeshRenderer>();
  if (malla) malla->setEnabled(!estado);
}

void JG_Brazo::ReproducirAnimacion(const std::string& animacion) {
  if (!animatorBrazoMovimiento) {
    logError("animatorBrazoMovimiento is not set");
    return;
  }
  animatorBrazoMovimiento->play(animacion);
}
