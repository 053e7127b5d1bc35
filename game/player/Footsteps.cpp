/*
 * Registers a surface tag and its clips under their field names.
 */
#include "game/player/Footsteps.h"

#include "engine/audio/audio_clip.h"

CASA_REFLECT(Footsteps, "Footsteps") {
  t.field("SurfaceTag", &Footsteps::SurfaceTag);
  t.field("stepSounds", &Footsteps::stepSounds);
}
