#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/render/renderer.h"

// An easter egg: at its start, one remote picture onto its renderer; any failure shows a
// caption and raises ErrorBad instead.
class SpecialEasterEgg : public engine::Behaviour {
  CASA_TYPE(SpecialEasterEgg, engine::Behaviour)

 public:
  std::string URL;
  engine::Ref<engine::Renderer> thisRendrer;
  std::string ErrorInfo;
  engine::SceneEvent ErrorBad;

  void start() override;

 private:
  engine::Routine LoadImgCoroutine();
};
