/*
 * Moves the jaw in two separate ways: `Abrir` restarts an animator state, while `Rotar` turns the
 * local rotation by code over several frames. Both are reflected by name, and the `Rotar`
 * operation wraps the routine in `startRoutine`, as it has to run across frames.
 */
#include "game/enemy/EN_Mandibula.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

CASA_REFLECT(EN_Mandibula, "EN_Mandibula") {
  t.field("animator", &EN_Mandibula::animator);
  t.field("tiempoDeRotacion", &EN_Mandibula::tiempoDeRotacion);
  t.field("grados", &EN_Mandibula::grados);
  t.op("Abrir", &EN_Mandibula::Abrir);
  t.op("Rotar", engine::ArgKind::none,
       [](EN_Mandibula& m, const engine::Value&) { m.startRoutine(m.Rotar()); });
}

void EN_Mandibula::Abrir() {
  engine::Animator* a = animator.get();
  if (!a) return;
  a->rebind();
  a->play(estadoAbrir, -1, 0.0f);
}

engine::Routine EN_Mandibula::Rotar() {
  engine::Transform& t = transform();
  const engine::Quaternion inicio = t.localRotation();
  const engine::Quaternion fin =
      inicio * engine::Quaternion::angleAxis(grados, engine::Vector3::right());
  // With 0.2 s and frames of 0.05 s, `f` takes 0, 0.25, 0.5 and 0.75. A duration of zero or less
  // ends the turn after one frame instead of dividing by it.
  for (float f = 0; f < 1;) {
    t.setLocalRotation(engine::Quaternion::slerp(inicio, fin, f));
    f = tiempoDeRotacion > 0 ? f + time().deltaTime() / tiempoDeRotacion : 1.0f;
    co_await engine::wait::nextFrame();
  }
  // The loop ends before it draws `f` = 1, so the full angle is set here.
  t.setLocalRotation(fin);
  co_await engine::wait::seconds(segundosAbierta);
  t.setLocalRotation(inicio);
}
