/*
 * Creates a HUD icon from a template and each frame moves it to this object's screen position,
 * then decides whether it shows. start must find the player and the canvas by tag; otherwise
 * update has nothing to work with and returns at once. Ready is the gate: enableImage,
 * disableImage, the visibility callbacks and the MyRenderer branch set it, and Comprobar tests
 * distance and line of sight only while it is true.
 */
#include "game/hud/FloatingUINew.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "game/core/ES_Tags.h"

CASA_REFLECT(FloatingUINew, "FloatingUINew") {
  t.field("plantillaUI", &FloatingUINew::plantillaUI);
  t.field("uiUse", &FloatingUINew::uiUse);
  t.field("d1", &FloatingUINew::d1);
  t.field("d2", &FloatingUINew::d2);
  t.field("d3", &FloatingUINew::d3);
  t.field("Ready", &FloatingUINew::Ready);
  t.field("noHand", &FloatingUINew::noHand);
  t.field("ObjItem", &FloatingUINew::ObjItem);
  t.field("MyRenderer", &FloatingUINew::MyRenderer);
  t.field("origin", &FloatingUINew::origin);
  t.field("canvass", &FloatingUINew::canvass);
  t.field("distanciaMaxima", &FloatingUINew::distanciaMaxima);
  t.field("MainCamera", &FloatingUINew::MainCamera);
  t.field("layerMask", &FloatingUINew::layerMask);
  t.field("etiquetaCanvas", &FloatingUINew::etiquetaCanvas);
  t.op("enableImage", &FloatingUINew::enableImage);
  t.op("disableImage", &FloatingUINew::disableImage);
}

void FloatingUINew::start() {
  canvass = world().findWithTag(etiquetaCanvas);
  referenciaDistancia = world().findWithTag(ES_Tags::Jugador);
  // Replaces any value from scene data: the sight line in Comprobar ends at the player object.
  MainCamera = referenciaDistancia;
  if (!canvass || !referenciaDistancia || !plantillaUI) {
    logError("needs an icon template, an object tagged '" + ES_Tags::Jugador +
             "' and one tagged '" + etiquetaCanvas + "'");
    return;
  }
  uiUse = &engine::instantiate(*plantillaUI, &canvass->transform());
}

void FloatingUINew::update() {
  if (!uiUse || !referenciaDistancia || !MainCamera) return;
  Colocar();
  Comprobar();
  if (MyRenderer) {
    noHand = true;
    // This runs after Comprobar, so a regained Ready takes effect at the next update, while a lost
    // one hides the icon at once.
    if (ObjItem && ObjItem->isVisible()) {
      Ready = true;
    } else {
      Ready = false;
      Mostrar(false);
    }
  }
}

void FloatingUINew::Colocar() {
  const engine::Camera* camara = engine::Camera::main(world());
  if (!camara) return;
  const engine::Vector3 pantalla = camara->worldToScreenPoint(transform().position());
  engine::Transform& icono = uiUse->transform();
  // Only x and y follow the object; the icon keeps its own z.
  icono.setPosition({pantalla.x, pantalla.y, icono.position().z});
}

void FloatingUINew::Comprobar() {
  if (!Ready) {
    Mostrar(false);
    return;
  }
  const engine::Vector3 aqui = transform().position();
  // With d1 = 1 and d2 = 10, a distance of 3 passes the test below and 6 does not, as 6 >= 5. A
  // distance of 0.1 is raised to 1 and passes, so the 0.2 limit matters only when d1 is 0.2 or
  // less. With d2 = 0 the icon stays hidden.
  const float d = engine::mathf::clamp(
      engine::Vector3::distance(aqui, referenciaDistancia->transform().position()), d1, d2);
  if (d <= distanciaMinima || d >= 0.5f * d2) {
    Mostrar(false);
    return;
  }
  const auto golpe = engine::PhysicsWorld::of(world()).linecast(
      aqui, MainCamera->transform().position(), static_cast<std::uint32_t>(layerMask));
  // With nothing hit, the icon keeps its current state.
  if (!golpe) return;
  const engine::GameObject* tocado = golpe->gameObject();
  // The line must hit the player; a wall or other object in between hides the icon.
  const bool jugador = tocado && tocado->compareTag(ES_Tags::Jugador);
  distanciaVista = jugador ? golpe->distance : distanciaMaxima;
  Mostrar(jugador);
}

void FloatingUINew::Mostrar(bool visible) {
  if (uiUse) uiUse->setEnabled(visible);
}

void FloatingUINew::enableImage() {
  Ready = true;
  Mostrar(true);
}

void FloatingUINew::disableImage() {
  Ready = false;
  // Keeps onBecameVisible from raising Ready again. enableImage leaves this flag alone; the
  // MyRenderer branch sets it back.
  noHand = false;
  Mostrar(false);
}

void FloatingUINew::ActualizarVision(engine::Transform&) {}

// The icon lives on the HUD, outside this object: it must not outlive it or stay lit while
// this object is switched off.
void FloatingUINew::onDisable() { Mostrar(false); }

void FloatingUINew::onDestroy() {
  if (uiUse) world().destroy(uiUse->gameObject());
}

void FloatingUINew::onBecameVisible() {
  if (noHand) Ready = true;
}

void FloatingUINew::onBecameInvisible() {
  if (!noHand) return;
  Ready = false;
  Mostrar(false);
}
