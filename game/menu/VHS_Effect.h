#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

// A worn videotape look over its camera's picture: the frame is drawn again through a material
// whose parameters get fresh jitter every frame.
class VHS_Effect : public engine::Behaviour {
  CASA_TYPE(VHS_Effect, engine::Behaviour)

 public:
  static constexpr const char* shaderVHS = "Casa/VHS";
  static constexpr const char* shaderVHSLineas = "Casa/VHSScan";
  static constexpr const char* desplazamientoVertical = "_OffsetNoiseY";
  static constexpr const char* colorLineas = "_ScanLinesColor";
  static constexpr const char* ajusteLineas = "_ScanLines";
  static constexpr const char* desplazamientoDistorsion = "_OffsetDistortion";
  static constexpr const char* desplazamientoColor = "_OffsetColor";
  static constexpr const char* cantidadAleatoria = "_RandomAmount";
  static constexpr const char* texturaRuido = "_SecondaryTex";
  static constexpr const char* deriva = "_OffsetPosY";
  static constexpr const char* intensidadTextura = "_TextureIntensity";

  // Scene data names these three `_VHS_Material`, `_VHSNoise` and `_OffsetDistortion`; in C++
  // a leading underscore before a capital is reserved.
  std::shared_ptr<engine::Material> VHS_Material;
  std::shared_ptr<engine::Texture> VHSNoise;
  float _textureIntensity = 0.713f;
  // 0 picks rare random jumps instead of a steady jitter.
  float _verticalOffset = 0.076f;
  float offsetColor = 0.0108f;
  float OffsetDistortion = 1210;
  bool _scan = false;
  float _adjustLines = 2;
  engine::Color _scanLinesColor{0, 0, 0, 0};

  // Sets the material for this frame's picture (the image-effect step, before its draw).
  void Preparar(engine::Material& material);

  void start() override;
  bool hasRenderImage() const override { return true; }
  void onRenderImage(engine::RenderTexture& source, engine::RenderTexture& target) override;
};
