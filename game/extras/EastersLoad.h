#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

// An easter egg: at its start, one remote picture onto its renderer, or the fallback picture
// when there is no connection.
class EastersLoad : public engine::Behaviour {
  CASA_TYPE(EastersLoad, engine::Behaviour)

 public:
  std::string URL;
  engine::Ref<engine::Renderer> thisRenderer;
  std::shared_ptr<engine::Texture> NoConnect;

  void start() override;

 private:
  engine::Routine LoadImgCoroutine();
};
