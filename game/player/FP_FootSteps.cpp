/*
 * Plays a footstep from every set whose tag equals the controller's current surface tag, keeping
 * the clip heard last in slot 0 of its set. A step is drawn from the other slots and then swapped
 * into slot 0, which is what lets a landing repeat it. Until start has found the controller, no
 * set matches.
 */
#include "game/player/FP_FootSteps.h"

#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/player/FP_Controller.h"

CASA_REFLECT(FP_FootSteps, "FP_FootSteps") {
  t.field("jumpSound", &FP_FootSteps::jumpSound);
  t.field("landSound", &FP_FootSteps::landSound);
  t.field("footsteps", &FP_FootSteps::footsteps);
}

void FP_FootSteps::start() {
  controller = getComponent<FP_Controller>();
  if (!controller) logError("no FP_Controller on the object; no footsteps play");
}

bool FP_FootSteps::Matches(const Footsteps& set) const {
  return controller && set.SurfaceTag == controller->SurfaceTag();
}

void FP_FootSteps::PlayFootstepSounds(engine::AudioSource& source) {
  for (Footsteps& set : footsteps) {
    if (!Matches(set)) continue;
    auto& clips = set.stepSounds;
    const int count = static_cast<int>(clips.size());
    if (count == 0) {
      logErrorOnce("sinClips", "the set for '" + set.SurfaceTag + "' has no clips");
      continue;
    }
    // A single clip has nothing to alternate with, so it plays every step.
    const int n = count == 1 ? 0 : random().range(1, count);
    FP_Controller::PlaySound(clips[n], source);
    // With clips A, B, C and n = 2, C plays and the order becomes C, B, A, so the next draw leaves
    // C out.
    std::swap(clips[n], clips[0]);
    lastIndex = n;
  }
}

void FP_FootSteps::ResetFootstepSounds(engine::AudioSource& source) {
  // Before any step has played, slot 0 is simply the first clip listed.
  for (const Footsteps& set : footsteps)
    if (Matches(set) && !set.stepSounds.empty())
      FP_Controller::PlaySound(set.stepSounds[0], source);
}
