/*
 * Gives a door the poses of a leaf turning about one axis: start records the closed angles, and
 * GirarHoja eases between them and the open pose derived from them.
 */
#include "game/interaction/IT_PuertaConEje.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_obstacle.h"

CASA_REFLECT(IT_PuertaConEje, "IT_PuertaConEje") {
  t.field("eje", &IT_PuertaConEje::eje);
  t.field("grados", &IT_PuertaConEje::grados);
  t.field("navMeshObstacle", &IT_PuertaConEje::navMeshObstacle);
}

void IT_PuertaConEje::awake() {
  IT_PuertaBase::awake();
  // An obstacle on this object wins; otherwise the one set in the scene stays.
  if (auto* propio = getComponent<engine::NavMeshObstacle>()) navMeshObstacle = propio;
}

void IT_PuertaConEje::start() {
  // Has to precede the default-open turn, or the open pose would be recorded as the closed one.
  rotacionCerrada = AngulosLocales(transform());
  if (!abiertaPorDefecto) return;
  transform().setLocalEulerAngles(ObtenerRotacion());
  _abierta = true;
}

engine::Vector3 IT_PuertaConEje::ObtenerRotacion() const {
  return RotacionAbierta(static_cast<int>(eje), grados, positivo, rotacionCerrada);
}

bool IT_PuertaConEje::HojaCerrada() const {
  // Measured from local angle zero, either way: 0.5 and -0.5 count as closed, 1.0 does not.
  return std::fabs(AnguloEnEje(transform(), static_cast<int>(eje))) < 1.0f;
}

void IT_PuertaConEje::Desbloquear() {
  IT_PuertaBase::Desbloquear();
  if (engine::NavMeshObstacle* o = navMeshObstacle.get()) o->setEnabled(false);
}

void IT_PuertaConEje::GirarHoja(double inicio, float duracion) {
  const float p = Progreso(time().timeAsDouble(), inicio, duracion);
  Girar(transform(), _abierta ? ObtenerRotacion() : rotacionCerrada, p);
}
