#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"

// An old television look over its camera's picture.
class TV_Effect : public engine::Behaviour {
  CASA_TYPE(TV_Effect, engine::Behaviour)

 public:
  static constexpr const char* shaderTV = "Casa/TV";
  static constexpr const char* escaneoDuro = "_HardScan";
  static constexpr const char* resolucion = "_Resolution";

  // `_TV_Material` in scene data (a leading underscore before a capital is reserved in C++).
  std::shared_ptr<engine::Material> TV_Material;
  float _hardScan = 0;
  float _resolution = 0;

  bool hasRenderImage() const override { return true; }
  void onRenderImage(engine::RenderTexture& source, engine::RenderTexture& target) override;
};
