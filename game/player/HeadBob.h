#pragma once

#include "engine/core/ref.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"

// Head-bob, landing-spring and footstep-rhythm settings; FP_CameraLook runs them.
struct HeadBob {
  CASA_RECORD(HeadBob)

 public:
  engine::Ref<engine::Transform> MainCamera;  // moved and tilted by the bob
  float BobFrequency = 1.5f;                  // travel per bob cycle
  float BobHeight = 0.3f;
  float BobSwayAngle = 0.5f;  // degrees of roll
  float BobSideMovement = 0.05f;
  float heightSpeedMultiplier = 0.35f;
  float strideSpeedLengthen = 0.35f;
  float jumpLandMove = 1.0f;
  float jumpLandTilt = 10.0f;  // degrees per unit of spring offset
};
