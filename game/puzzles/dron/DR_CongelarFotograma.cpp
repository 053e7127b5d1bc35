/*
 * Runs a routine that switches the camera on its own object between frozen settings and saved
 * ones. The first enable that finds the camera saves its clear flags and culling mask; each later
 * one restarts the cycle with those same values.
 */
#include "game/puzzles/dron/DR_CongelarFotograma.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"

CASA_REFLECT(DR_CongelarFotograma, "DR_CongelarFotograma") {
  t.field("tiempoMaximoVariacion", &DR_CongelarFotograma::tiempoMaximoVariacion);
}

void DR_CongelarFotograma::awake() {
  camaraPropia = getComponent<engine::Camera>();
  if (!camaraPropia) logError("no Camera on the object; nothing freezes");
}

void DR_CongelarFotograma::onEnable() {
  // A cycle left from an earlier enable is stopped first, or two of them would write to the camera
  // in turn.
  if (rutinaCongelar.valid()) stopRoutine(rutinaCongelar);
  engine::Camera* camara = camaraPropia.get();
  if (!camara) return;
  // The settings of the first switch-on: a later one may find the camera left frozen.
  if (!originalesTomados) {
    clearFlagsOriginal = camara->clearFlags;
    cullingMaskOriginal = camara->cullingMask;
    originalesTomados = true;
  }
  // Written as a negated test so that NaN is refused too; `<= 0` would let it through.
  if (!(tiempoMaximoVariacion > 0)) {
    // Spells of no length would flicker every frame.
    logErrorOnce("tiempo", "'tiempoMaximoVariacion' must be above 0; the image never freezes");
    Restaurar();
    return;
  }
  rutinaCongelar = startRoutine(Congelar());
}

bool DR_CongelarFotograma::Congelado() const {
  const engine::Camera* camara = camaraPropia.get();
  return camara && camara->clearFlags == engine::CameraClearFlags::nothing &&
         camara->cullingMask == 0;
}

void DR_CongelarFotograma::Restaurar() {
  if (engine::Camera* camara = camaraPropia.get()) {
    camara->clearFlags = clearFlagsOriginal;
    camara->cullingMask = cullingMaskOriginal;
  }
}

engine::Routine DR_CongelarFotograma::Congelar() {
  for (;;) {
    if (engine::Camera* camara = camaraPropia.get()) {
      camara->clearFlags = engine::CameraClearFlags::nothing;
      camara->cullingMask = 0;
    }
    // With tiempoMaximoVariacion at 1, the image freezes for 0 to 1 second and then runs live for
    // a full second.
    co_await engine::wait::seconds(random().range(0.0f, tiempoMaximoVariacion));
    Restaurar();
    co_await engine::wait::seconds(tiempoMaximoVariacion);
  }
}
