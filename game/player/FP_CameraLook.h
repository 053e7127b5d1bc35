#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/player/HeadBob.h"

namespace engine {
class AudioSource;
}

class FP_Controller;
class FP_FootSteps;
class FP_Input;

// Turns the body and pitches the head from the look input, keeps the head at the capsule's
// height, and runs the head bob, the landing spring and the footstep rhythm.
class FP_CameraLook : public engine::Behaviour {
  CASA_TYPE(FP_CameraLook, engine::Behaviour)

 public:
  engine::Ref<engine::Transform> PlayerHead;
  float LookSensitivity = 2;
  float ShootSensitivity = 1;
  float minimumY = -60;  // degrees
  float maximumY = 60;
  float Smooth = 25;    // per second
  float rotationY = 0;  // pitch, positive looks up
  HeadBob headBob;

  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void fixedUpdate() override;

 private:
  void ReadLook();
  // While held, the mouse points at the on-screen buttons instead of turning the view.
  bool PunteroLibre() const;
  void FollowCapsule();
  void Look(float dt);
  void Bounce(float dt);
  void Bob(float speed, float dt);
  void Footstep();

  engine::Vector2 lookSmoothed;
  float sensitivity = 0;
  engine::Vector3 cameraRestPosition;
  float nextStepPhase = 0.5f;
  float stepPhase = 0;
  float bobBlend = 0;
  float bounceOffset = 0;
  float bounceSpeed = 0;
  float bounceStiffness = 1.1f;
  float bounceDamping = 0.8f;
  float bounceSpeedRest = 0.05f;
  float bounceOffsetRest = 0.05f;
  engine::Vector3 lastPosition;
  engine::Vector3 lastVelocity;
  engine::Vector3 velocity;
  engine::Vector3 velocityChange;
  bool wasGrounded = true;
  float lookX = 0;
  float lookY = 0;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<FP_Input> fpInput;
  engine::Ref<FP_Controller> controller;
  engine::Ref<FP_FootSteps> footSteps;
};
