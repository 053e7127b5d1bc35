/*
 * Checks the three dials against codigo after each dial turn and, on a match, runs the solved
 * sequence: report the station, stop the dials from being used, slide a piece into place, then
 * spin the dials for good. PZ_4_Ouija writes codigo in its own start.
 */
#include "game/puzzles/estacion4/PZ_4_Puerta.h"

#include <array>

#include "engine/core/time.h"
#include "game/puzzles/estacion4/PZ_4_Marcador.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"

CASA_REFLECT(PZ_4_Puerta, "PZ_4_Puerta") {
  t.field("codigo", &PZ_4_Puerta::codigo);
  t.field("marcador1", &PZ_4_Puerta::marcador1);
  t.field("marcador2", &PZ_4_Puerta::marcador2);
  t.field("marcador3", &PZ_4_Puerta::marcador3);
  t.field("marcador", &PZ_4_Puerta::marcador);
  t.field("posicionFinalMarcador", &PZ_4_Puerta::posicionFinalMarcador);
}

void PZ_4_Puerta::start() {
  if (!marcador1 || !marcador2 || !marcador3)
    logError("marcador1, marcador2 and marcador3 must all be set; the lock stays shut");
}

void PZ_4_Puerta::ComprobarCodigo() {
  const std::array<PZ_4_Marcador*, 3> marcadores{marcador1.get(), marcador2.get(), marcador3.get()};
  // Guards the codigo[i] reads below, for instance while no code has been set. Characters beyond
  // the third are ignored.
  if (codigo.size() < marcadores.size()) {
    logErrorOnce("codigo", "codigo has fewer than three characters; the lock stays shut");
    return;
  }
  // Order counts: marcador1 must show codigo[0], and so on. A missing dial counts as a mismatch.
  for (std::size_t i = 0; i < marcadores.size(); ++i)
    if (!marcadores[i] || marcadores[i]->ObtenerDigito() != codigo[i]) return;
  if (!resuelto) startRoutine(PuzleCompletado());
}

engine::Routine PZ_4_Puerta::PuzleCompletado() {
  PZ_Puerta_Final::Reportar_Estacion(resuelto, *this);
  // Done before the first wait, so the dials refuse new turns while the piece slides.
  for (const auto* ref : {&marcador1, &marcador2, &marcador3})
    if (PZ_4_Marcador* m = ref->get()) m->completado = true;
  if (engine::Transform* pieza = marcador.get()) {
    const engine::Vector3 inicio = pieza->localPosition();
    for (float p = 0; p < 1; p += time().deltaTime() / duracionDeslizamiento) {
      // pieza was fetched before the wait, so the Ref is tested again before each move.
      if (!marcador) break;
      pieza->setLocalPosition(engine::Vector3::lerp(inicio, posicionFinalMarcador, p));
      co_await engine::wait::nextFrame();
    }
  } else {
    logError("marcador is not set; nothing slides");
  }
  co_await engine::wait::seconds(pausaAntesDeGirar);
  // Repeating the calls is harmless because a spinning dial returns at once. The middle dial turns
  // against the other two.
  while (true) {
    if (PZ_4_Marcador* m = marcador1.get()) m->GirarConstantemente(+1);
    if (PZ_4_Marcador* m = marcador2.get()) m->GirarConstantemente(-1);
    if (PZ_4_Marcador* m = marcador3.get()) m->GirarConstantemente(+1);
    co_await engine::wait::nextFrame();
  }
}
