#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class VHS_Effect;

// Slider targets for a videotape effect's fields; a new value shows at the next frame.
class VHSCanvasControl : public engine::Behaviour {
  CASA_TYPE(VHSCanvasControl, engine::Behaviour)

 public:
  engine::Ref<VHS_Effect> _vhs;

  void VerticalOffset(float valor);
  void OffsetDistortion(float valor);
  void NoiseTexture(float valor);
  void OffsetColor(float valor);
};
