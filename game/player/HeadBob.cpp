/*
 * Registers the camera-bob settings by name and computes nothing itself. Each quoted name is a
 * separate string, so renaming a member does not rename its entry.
 */
#include "game/player/HeadBob.h"

CASA_REFLECT(HeadBob, "HeadBob") {
  t.field("MainCamera", &HeadBob::MainCamera);
  t.field("BobFrequency", &HeadBob::BobFrequency);
  t.field("BobHeight", &HeadBob::BobHeight);
  t.field("BobSwayAngle", &HeadBob::BobSwayAngle);
  t.field("BobSideMovement", &HeadBob::BobSideMovement);
  t.field("heightSpeedMultiplier", &HeadBob::heightSpeedMultiplier);
  t.field("strideSpeedLengthen", &HeadBob::strideSpeedLengthen);
  t.field("jumpLandMove", &HeadBob::jumpLandMove);
  t.field("jumpLandTilt", &HeadBob::jumpLandTilt);
}
