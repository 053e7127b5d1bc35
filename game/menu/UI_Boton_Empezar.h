#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_handlers.h"

// The home panel's start button: cross-fades to the start panel and, from its back arrow,
// back again. Each fade starts from the alphas reached, so a click half-way reverses it.
class UI_Boton_Empezar : public engine::Behaviour, public engine::PointerClickHandler {
  CASA_TYPE(UI_Boton_Empezar, engine::Behaviour)

 public:
  static constexpr float duracionAbrir = 0.8f;
  static constexpr float duracionCerrar = 0.5f;

  engine::Ref<engine::CanvasGroup> canvasGroupInicio;
  engine::Ref<engine::CanvasGroup> canvasGroupEmpezar;

  void AbrirPanelEmpezar();
  void CerrarPanelEmpezar();
  void FlechaCerrar() { CerrarPanelEmpezar(); }

  void onPointerClick(const engine::PointerEventData& data) override;

 private:
  void DetenerRutinas();
  bool Paneles() const;
  engine::Routine Fundido(float alfaInicio, float alfaEmpezar, float duracion);

  engine::RoutineHandle rutinaAbrir;
  engine::RoutineHandle rutinaCerrar;
};
