/*
 * Shakes the dispenser for about a second and a half on a Recoger use, puts it back at its saved
 * angles and then launches one coin. LanzarMoneda runs as a routine, and lanzandoMoneda stays true
 * from its start to its end, so further uses during the shake are ignored. CrearMoneda does the
 * spawning, and a template it rejects costs a logged error and no coin.
 */
#include "game/puzzles/estacion3/PZ_3_Maquina_Moneda.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/instantiate.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_Utilidades.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/puzzles/estacion3/PZ_3_Moneda.h"

CASA_REFLECT(PZ_3_Maquina_Moneda, "PZ_3_Maquina_Moneda") {
  t.field("monedaPlantilla", &PZ_3_Maquina_Moneda::monedaPlantilla);
  t.field("puntoSalidaMoneda", &PZ_3_Maquina_Moneda::puntoSalidaMoneda);
  t.field("velocidadSalidaMoneda", &PZ_3_Maquina_Moneda::velocidadSalidaMoneda);
  t.field("amplitudVibracion", &PZ_3_Maquina_Moneda::amplitudVibracion);
}

void PZ_3_Maquina_Moneda::onEnable() { VisibleParaMano = true; }

void PZ_3_Maquina_Moneda::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion == TipoAccion::Recoger && !lanzandoMoneda) startRoutine(LanzarMoneda());
}

engine::Routine PZ_3_Maquina_Moneda::LanzarMoneda() {
  lanzandoMoneda = true;
  engine::Transform& t = transform();
  const engine::Vector3 angulos = t.localEulerAngles();
  IT_PuertaBase::Reproducir(*this, &Sonidos::maquina_ganaste, 0.25f);
  // resto runs 1.5, 1.43, ... down to 0.03, which makes 22 passes of 0.07 s, or about 1.54 s of
  // shaking.
  for (double resto = duracionVibracion; resto >= 0; resto -= pasoVibracion) {
    // Each jolt is added to the saved angles, not to the current ones, so the shake cannot drift.
    t.setLocalEulerAngles(angulos + ES_Utilidades::VectorRandom(engine::Vector3::zero(), 0,
                                                                amplitudVibracion, -1, random()));
    co_await engine::wait::seconds(pasoVibracion);
  }
  t.setLocalEulerAngles(angulos);
  CrearMoneda();
  lanzandoMoneda = false;
}

void PZ_3_Maquina_Moneda::CrearMoneda() {
  const engine::GameObject* plantilla = monedaPlantilla.get();
  // The template is tested before the clone is made, so a wrong one leaves no stray object in the
  // scene.
  if (!plantilla || !plantilla->getComponent<PZ_3_Moneda>()) {
    logErrorOnce("monedaPlantilla",
                 "monedaPlantilla is not a coin (PZ_3_Moneda); no coin comes out");
    return;
  }
  engine::Transform& t = transform();
  engine::GameObject& moneda = engine::instantiate(*plantilla, t.transformPoint(puntoSalidaMoneda),
                                                   engine::Quaternion::identity());
  // The template is kept inactive in the scene, so the clone has to be switched on here.
  moneda.setActive(true);
  auto* cuerpo = moneda.getComponent<engine::Rigidbody>();
  if (!cuerpo) {
    logErrorOnce("monedaPlantilla.Rigidbody",
                 "monedaPlantilla has no Rigidbody; the coin stays put");
    return;
  }
  cuerpo->collisionDetection = engine::CollisionDetection::continuous;
  cuerpo->isKinematic = false;
  cuerpo->useGravity = true;
  // The coin leaves along the machine's own down axis, so a tilted machine throws it at a tilt.
  cuerpo->setVelocity(-t.up() * velocidadSalidaMoneda);
  cuerpo->setAngularVelocity(
      {random().range(1.0f, 7.5f), random().range(1.0f, 7.5f), random().range(1.0f, 7.5f)});
}
