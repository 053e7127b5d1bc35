#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The caption line: one text shortly after it is asked for, for a few seconds. A new caption
// replaces the one showing.
class UI_Observacion : public engine::Behaviour {
  CASA_TYPE(UI_Observacion, engine::Behaviour)

 public:
  static constexpr double retardo = 0.25;
  static constexpr double duracion = 3.5;

  std::string textoEnReposo;

  void Observar(const std::string& t);
  void DetenerObservacion();
  void RestaurarTexto();

  void awake() override;

 private:
  engine::Routine RutinaObservacion(std::string t);
  void Mostrar(bool visible);

  engine::Ref<engine::Image> fondoObservacion;
  engine::Ref<engine::Text> textoObservacion;
  engine::RoutineHandle rutinaObservacion;
};
