#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/input/key_code.h"
#include "engine/math/vector3.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/raycast_hit.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class FP_FootSteps;
class FP_Input;

// Walks the player's capsule from the stick or the desktop axes, keeps it pressed to the
// ground, slides it down slopes that are too steep and crouches it smoothly.
class FP_Controller : public engine::Behaviour {
  CASA_TYPE(FP_Controller, engine::Behaviour)

 public:
  bool canControl = true;  // false freezes the body and the look
  float gravity = 20;
  float walkSpeed = 6;
  float runSpeed = 11;
  float jumpForce = 8;
  float crouchSpeed = 2;
  float crouchHeight = 1;
  engine::KeyCode crouchKey = engine::KeyCode::leftControl;
  engine::KeyCode runKey = engine::KeyCode::leftShift;
  engine::KeyCode jumpKey = engine::KeyCode::space;
  bool airControl = true;
  bool canCrouch = true;
  bool canJump = true;
  bool canRun = true;
  float inputX = 0;
  float inputZ = 0;
  bool crouch = false;
  engine::Ref<engine::CharacterController> controller;
  bool isCrouching = false;
  int antiBunnyHopFactor = 1;
  float slideSpeed = 2;
  float slideLimit = 0;
  float valueOne = 0;  // speed factor for diagonal input
  float valueTwo = 0;  // speed factor for straight input

  // Room above the head to stand up.
  bool CanStand() const;
  // Stands at once, whatever is above.
  void Cancel_Crouch();
  // The crouch button's press: crouches, or stands up when there is room.
  void ToggleCrouch();
  bool CanSlide() const;
  static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip,
                        engine::AudioSource& source);

  bool IsCrouching() const { return crouch; }
  bool IsGrounded() const { return onGround; }
  const std::string& SurfaceTag() const { return lastSurfaceTag; }
  bool IsRunning() const { return runRequested; }

  void awake() override;
  void start() override;
  void onEnable() override;
  void update() override;
  void fixedUpdate() override;
  void onControllerColliderHit(const engine::ControllerHit& hit) override;

 private:
  void ReadInput();
  void ShapeCapsule();
  void GroundStep(float snappedX, float snappedZ);
  float GroundSlope();

  engine::Vector3 motion;
  engine::Vector3 lastHitPoint;
  engine::Vector3 slopeVector;
  std::optional<engine::RaycastHit> groundHit;
  bool inputDriven = false;
  bool onGround = false;
  bool onSlide = false;
  bool jumpRequested = false;
  bool runRequested = false;
  int groundedSteps = 0;
  int fallFlag = 0;
  int runBoost = 0;
  float groundPush = 0.75f;
  float axisFactor = 0;
  float crouchedHeight = 0;
  float standingHeight = 0;
  float groundRayLength = 0;
  float currentSpeed = 0;
  std::string lastSurfaceTag;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<FP_FootSteps> footSteps;
  engine::Ref<FP_Input> fpInput;
};
