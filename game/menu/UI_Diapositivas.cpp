/*
 * Runs a comic with one main loop, a separate routine for each fade and an end sequence that
 * changes scene. The loop looks for taps and adds up time frame by frame, starts fades without
 * waiting for them, and after the last slide either starts the end sequence or raises the closing
 * event. Its index, timer and first-slide flag are shared members reset on entry, so only one such
 * loop may run at a time.
 */
#include "game/menu/UI_Diapositivas.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/color.h"
#include "game/core/ES_Escenas.h"

CASA_REFLECT(UI_Diapositivas::Diapositiva, "UI_Diapositivas.Diapositiva") {
  t.field("diapositiva", &UI_Diapositivas::Diapositiva::diapositiva);
  t.field("disolverAnterior", &UI_Diapositivas::Diapositiva::disolverAnterior);
}

CASA_REFLECT(UI_Diapositivas, "UI_Diapositivas") {
  t.field("diapositivas", &UI_Diapositivas::diapositivas);
  t.field("canvasCargando", &UI_Diapositivas::canvasCargando);
  t.field("audioMusicaComic", &UI_Diapositivas::audioMusicaComic);
  t.field("golpear_Y_Abrir_Puerta", &UI_Diapositivas::golpear_Y_Abrir_Puerta);
  t.field("cargarEscena", &UI_Diapositivas::cargarEscena);
  t.field("detectarToques", &UI_Diapositivas::detectarToques);
  t.op("Reiniciar", &UI_Diapositivas::Reiniciar);
  t.op("Detener", &UI_Diapositivas::Detener);
  t.op("CargarEscenaPrincipal", &UI_Diapositivas::CargarEscenaPrincipal);
}

void UI_Diapositivas::start() { startRoutine(Diapositivas()); }

void UI_Diapositivas::Detener() { stopAllRoutines(); }

void UI_Diapositivas::Reiniciar() {
  // Fades must stop before the alphas are cleared, or one still running would write its own colour
  // back.
  stopAllRoutines();
  for (const Diapositiva& d : diapositivas)
    if (d.diapositiva) d.diapositiva->color = engine::Color(1, 1, 1, 0);
  startRoutine(Diapositivas());
}

bool UI_Diapositivas::Toque() const {
  const auto& input = engine::Input::of(world());
  if (input.getMouseButtonDown(0)) return true;
  for (const auto& p : input.pointers())
    if (p.pressed) return true;
  return false;
}

void UI_Diapositivas::Fundir(const Diapositiva& d, float alfa, float tiempo) {
  if (d.diapositiva)
    startRoutine(Disolver(d.diapositiva, alfa, tiempo));
  else
    logErrorOnce("diapositiva", "a slide has no graphic; it is skipped");
}

engine::Routine UI_Diapositivas::Diapositivas() {
  indiceDiapositiva = 0;
  primeraDiapositiva = true;
  tiempoDiapositiva = 0;
  const int total = static_cast<int>(diapositivas.size());
  while (true) {
    // With taps detected, the first slide shows at once; with them off, it too waits for the timer
    // to pass 5 s.
    const bool avanzar = (detectarToques && (Toque() || primeraDiapositiva)) ||
                         tiempoDiapositiva > tiempoPorDiapositiva;
    if (!avanzar) {
      tiempoDiapositiva += time().deltaTime();
      co_await engine::wait::nextFrame();
      continue;
    }
    // The index reaches the total when the last slide starts, but this test runs only on the next
    // advance, so that slide keeps its own time. An empty list ends on the first advance.
    if (indiceDiapositiva >= total) {
      if (cargarEscena)
        CargarEscenaPrincipal();
      else
        comic_Cerro();
      co_return;
    }
    const int k = indiceDiapositiva;
    // Slide 0 has no predecessor. At k = 2, slide 1 fades out over the same 2 s in which slide 2
    // fades in.
    if (k > 0 && diapositivas[static_cast<std::size_t>(k)].disolverAnterior)
      Fundir(diapositivas[static_cast<std::size_t>(k - 1)], 0, tiempoFundido);
    Fundir(diapositivas[static_cast<std::size_t>(k)], 1, tiempoFundido);
    indiceDiapositiva = k + 1;
    primeraDiapositiva = false;
    tiempoDiapositiva = time().deltaTime();
    // Waiting a frame here keeps one tap from advancing several slides, as the same press would
    // still be seen.
    co_await engine::wait::nextFrame();
  }
}

engine::Routine UI_Diapositivas::Disolver(engine::Ref<engine::Graphic> ui, float alfa,
                                          float tiempo) {
  if (!ui) co_return;
  const engine::Color c = ui->color;
  // Red, green and blue aim at 1, so a tinted graphic also turns white as it fades.
  const engine::Color destino(1, 1, 1, alfa);
  float t = 0;
  while (t < 1) {
    if (!ui) co_return;
    ui->color = engine::Color::lerp(c, destino, t);
    // A duration of 0 ends the fade at its first step instead of dividing by it.
    t = tiempo > 0 ? t + time().deltaTime() / tiempo : 1;
    co_await engine::wait::nextFrame();
  }
}

void UI_Diapositivas::CargarEscenaPrincipal() { startRoutine(FinalCargarEscena()); }

engine::Routine UI_Diapositivas::FinalCargarEscena() {
  const std::size_t total = diapositivas.size();
  // Written as i + 1 < total because total - 1 would wrap round for an empty list. The last slide
  // is left up until 1.5 s into the sequence.
  for (std::size_t i = 0; i + 1 < total; ++i) Fundir(diapositivas[i], 0, 1.2f);
  if (audioMusicaComic) audioMusicaComic->audioMixer().setFloat(parametroMusicaComic, -7);
  co_await engine::wait::seconds(0.5);
  if (golpear_Y_Abrir_Puerta) golpear_Y_Abrir_Puerta->play();
  co_await engine::wait::seconds(1);
  if (total > 0) Fundir(diapositivas[total - 1], 0, 1);
  if (canvasCargando) canvasCargando->setActive(true);
  // Outlasts the last slide's 1 s fade; the scene is requested about 3.7 s after the sequence
  // began.
  co_await engine::wait::seconds(2.2);
  ES_Escenas::Cargar(world(), ES_Escenas::juego, "UI_Diapositivas on '" + name() + "'");
}
