#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// Authoring tool: turns each listed object into the model of a new observation object, a
// parent with a trigger box of the model's size. Parents are numbered on from run to run
// through a counter in the settings store.
class Creador : public engine::Behaviour {
  CASA_TYPE(Creador, engine::Behaviour)

 public:
  static constexpr float distanciaObservacion = 0.3f;

  std::vector<engine::Ref<engine::GameObject>> objetos;
  std::string prefijoPadre = "Observable_";
  std::string nombreModelo = "Modelo";
  std::string capaModelo = "Nulo";
  std::string capaPadre = "Interactivo";
  std::string llaveContador = "creador_contador";

  void CrearObjetosObservables();
  void LimpiarCuenta();
  const std::vector<engine::Ref<engine::GameObject>>& Padres() const { return padres; }

 private:
  engine::GameObject& Convertir(engine::GameObject& objeto, int numero);
  int Capa(const std::string& nombre) const;
  void AnadirObservacion(engine::GameObject& padre);

  std::vector<engine::Ref<engine::GameObject>> padres;
};
