/*
 * Shows a given image over the screen, holds it and then hides it, with an animator and a
 * background object alongside. Aparecer checks its arguments and covers the screen within the
 * call; the coroutine Desaparecer does the waiting, the optional fade and the hiding.
 */
#include "game/hud/UI_Canvas_Dinamico.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/color.h"

CASA_REFLECT(UI_Canvas_Dinamico, "UI_Canvas_Dinamico") {
  t.field("fondoNegro", &UI_Canvas_Dinamico::fondoNegro);
  t.field("Backgr", &UI_Canvas_Dinamico::Backgr);
  t.field("horaActual", &UI_Canvas_Dinamico::horaActual);
  t.field("Backgrou", &UI_Canvas_Dinamico::Backgrou);
  t.field("estadoMostrar", &UI_Canvas_Dinamico::estadoMostrar);
  t.field("estadoOcultar", &UI_Canvas_Dinamico::estadoOcultar);
}

void UI_Canvas_Dinamico::awake() { canvas_dinamico = this; }

void UI_Canvas_Dinamico::Reproducir(const std::string& estado) {
  if (Backgrou) Backgrou->play(estado);
}

void UI_Canvas_Dinamico::Aparecer(engine::Image* ui, float segundosParaDesaparecer,
                                  bool desaparecerSuavemente, float segundosSuavidad) {
  // Written as a negated test so that NaN is refused along with negative holds; either leaves the
  // screen untouched.
  if (!(segundosParaDesaparecer >= 0)) return;
  if (!ui) {
    logError("asked to show no image");
    return;
  }
  // Catches NaN too. Zero is a valid fade time and passes without an error.
  if (!(segundosSuavidad >= 0)) {
    logError("fade time " + std::to_string(segundosSuavidad) +
             " is not usable; fading in one frame");
    segundosSuavidad = 0;
  }
  if (Backgr) Backgr->setActive(true);
  Reproducir(estadoMostrar);
  ui->setEnabled(true);
  rutinaDesaparecer = startRoutine(
      Desaparecer(ui, segundosParaDesaparecer, desaparecerSuavemente, segundosSuavidad));
}

engine::Routine UI_Canvas_Dinamico::Desaparecer(engine::Ref<engine::Image> ui,
                                                float segundosParaDesaparecer,
                                                bool desaparecerSuavemente,
                                                float segundosSuavidad) {
  if (!desaparecerSuavemente) {
    Reproducir(estadoOcultar);
    co_await engine::wait::seconds(segundosParaDesaparecer);
    if (ui) ui->setEnabled(false);
    Reproducir(estadoOcultar);
    rutinaDesaparecer = {};
    co_return;
  }
  float t = 0;
  const engine::Color inicio{0, 0, 0, 1};
  const engine::Color fin{0, 0, 0, 0};
  // Back to opaque black, since an earlier fade leaves its last, nearly clear colour on the image.
  if (ui) ui->setColor(inicio);
  co_await engine::wait::seconds(segundosParaDesaparecer);
  // With a 1 s fade and 0.25 s frames, t is 0, 0.25, 0.5 and 0.75, so alpha goes 1, 0.75, 0.5,
  // 0.25. The next step reaches 1 and the image is switched off instead of drawn clear.
  while (t < 1) {
    if (ui) ui->setColor(engine::Color::lerp(inicio, fin, t));
    const float dt = time().deltaTime();
    // With no fade time any running frame finishes it; a paused one does not.
    t += segundosSuavidad > 0 ? dt / segundosSuavidad : (dt > 0 ? 1.0f : 0.0f);
    co_await engine::wait::nextFrame();
  }
  if (ui) ui->setEnabled(false);
  Reproducir(estadoOcultar);
  co_await engine::wait::seconds(0.2);
  // The background object stays on for 0.2 s after the hide state starts playing.
  if (Backgr) Backgr->setActive(false);
  Reproducir(estadoOcultar);
  rutinaDesaparecer = {};
}
