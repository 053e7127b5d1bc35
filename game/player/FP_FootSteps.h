#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/player/Footsteps.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class FP_Controller;

// Picks footstep clips by the tag of the surface the player last touched.
class FP_FootSteps : public engine::Behaviour {
  CASA_TYPE(FP_FootSteps, engine::Behaviour)

 public:
  std::shared_ptr<engine::AudioClip> jumpSound;
  std::shared_ptr<engine::AudioClip> landSound;
  std::vector<Footsteps> footsteps;

  // One step: a clip other than the last one heard.
  void PlayFootstepSounds(engine::AudioSource& source);
  // The first step after a landing repeats the clip heard last.
  void ResetFootstepSounds(engine::AudioSource& source);

  void start() override;

 private:
  bool Matches(const Footsteps& set) const;

  engine::Ref<FP_Controller> controller;
  int lastIndex = 0;
};
