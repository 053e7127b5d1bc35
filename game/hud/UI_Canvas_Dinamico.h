/*
 * Declares an overlay whose covering happens inside the call to Aparecer and whose uncovering runs
 * on in a coroutine.
 */
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The full-screen overlay: covers the screen at once and uncovers it after a hold, by a fade
// or at once.
class UI_Canvas_Dinamico : public engine::Behaviour {
  CASA_TYPE(UI_Canvas_Dinamico, engine::Behaviour)

 public:
  static inline engine::Ref<UI_Canvas_Dinamico> canvas_dinamico;

  engine::Ref<engine::Image> fondoNegro;
  engine::Ref<engine::GameObject> Backgr;
  engine::Ref<engine::Text> horaActual;
  engine::Ref<engine::Animator> Backgrou;
  // Both names are passed to play on `Backgrou`.
  std::string estadoMostrar = "Mostrar";
  std::string estadoOcultar = "Ocultar";

  // A negative hold makes this a no-op; a negative fade time counts as 0.
  void Aparecer(engine::Image* ui, float segundosParaDesaparecer, bool desaparecerSuavemente,
                float segundosSuavidad);

  void awake() override;

 private:
  // Takes the image as a Ref by value, so the coroutine keeps its own copy across waits and can
  // test it after each.
  engine::Routine Desaparecer(engine::Ref<engine::Image> ui, float segundosParaDesaparecer,
                              bool desaparecerSuavemente, float segundosSuavidad);
  void Reproducir(const std::string& estado);

  engine::RoutineHandle rutinaDesaparecer;
};
