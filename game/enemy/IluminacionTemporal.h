#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

class IT_Interactivo;
class OJ_Posicion;

// Authoring tool: lists the scene's interactive objects, cameras, spots, sound sources and
// lights, and marks the objects of `lista` static or dynamic for baked lighting and batching.
class IluminacionTemporal : public engine::Behaviour {
  CASA_TYPE(IluminacionTemporal, engine::Behaviour)

 public:
  std::vector<engine::Ref<IT_Interactivo>> lista;
  std::vector<engine::Ref<engine::Camera>> lista2;
  std::vector<engine::Ref<OJ_Posicion>> lista3;
  std::vector<engine::Ref<engine::Light>> lista4;
  std::vector<engine::Ref<engine::AudioSource>> audioSources;

  // A second run appends to `lista` again.
  void Encontrar();
  void Estatico();
  void Dinamico();
  // Pick-ups included.
  void ForzarDinamico();

 private:
  std::vector<engine::Ref<IT_Interactivo>> interactivos;
};
