#pragma once

#include "engine/core/behaviour.h"

// Authoring tool for whole-scene settings of the scene it sits in: default layers, the static
// mark, and light intensities scaled by factors (each call scales again).
class Editor_Controlador : public engine::Behaviour {
  CASA_TYPE(Editor_Controlador, engine::Behaviour)

 public:
  float porcentajeIntensidad = 1.0f;
  float porcentajeIndirecto = 1.0f;
  bool estatico = false;

  // `_LayersPorDefecto`, `_Estatico` and `_Iluminacion` to scene data and bound calls (a
  // leading underscore before a capital is reserved in C++).
  void LayersPorDefecto();
  void Estatico();
  void Iluminacion();

 private:
  template <class F>
  void ParaCadaObjeto(F&& f);
};
