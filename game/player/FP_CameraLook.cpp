/*
 * Runs the first-person view on two clocks. The frame update reads the look input, smooths it, and
 * turns the body for yaw and the head for pitch. The fixed update derives a velocity from how far
 * the body really moved, and feeds it to the landing spring, the bob and the footsteps. Look
 * writes the head's angles while Bob writes the camera's local pose. References are gathered in
 * start, and without a controller the look stays off.
 */
#include "game/player/FP_CameraLook.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "game/core/ES_Utilidades.h"
#include "game/player/FP_Controller.h"
#include "game/player/FP_FootSteps.h"
#include "game/player/FP_Input.h"

namespace {
// Desktop look axes.
const char* const kEjeMiradaX = "Mouse X";
const char* const kEjeMiradaY = "Mouse Y";
}  // namespace

CASA_REFLECT(FP_CameraLook, "FP_CameraLook") {
  t.field("PlayerHead", &FP_CameraLook::PlayerHead);
  t.field("LookSensitivity", &FP_CameraLook::LookSensitivity);
  t.field("ShootSensitivity", &FP_CameraLook::ShootSensitivity);
  t.field("minimumY", &FP_CameraLook::minimumY);
  t.field("maximumY", &FP_CameraLook::maximumY);
  t.field("Smooth", &FP_CameraLook::Smooth);
  t.field("rotationY", &FP_CameraLook::rotationY);
  t.field("headBob", &FP_CameraLook::headBob);
}

void FP_CameraLook::awake() {
  if (headBob.MainCamera)
    headBob.MainCamera->gameObject().tag = engine::Camera::mainCameraTag;
  else
    logError("headBob.MainCamera is not set; the view does not bob");
  if (!PlayerHead) logError("PlayerHead is not set; the view does not pitch");
}

void FP_CameraLook::start() {
  controller = getComponent<FP_Controller>();
  footSteps = getComponent<FP_FootSteps>();
  fpInput = getComponent<FP_Input>();
  if (!controller) logError("no FP_Controller on the object; the look does not run");
  // Taken before the first bob, because Bob adds its offset to this position each time; a later
  // reading would include some of the bob.
  if (headBob.MainCamera) cameraRestPosition = headBob.MainCamera->localPosition();
  audioSource = getComponent<engine::AudioSource>();
  if (!audioSource) audioSource = &gameObject().addComponent<engine::AudioSource>();
  // Without this the first fixed step would measure a velocity from the origin and kick the
  // spring.
  lastPosition = transform().position();
}

void FP_CameraLook::onEnable() {
  lookSmoothed = engine::Vector2::zero();
  lookX = 0;
  lookY = 0;
  // The pitch is read back from the head so that enabling causes no jump. The sign flips because
  // Look writes the head's x angle as minus rotationY.
  rotationY = PlayerHead ? -ES_Utilidades::Angulo(PlayerHead->localEulerAngles().x) : 0.0f;
}

void FP_CameraLook::onDisable() {
  // Only an existing service: the world may be tearing down.
  if (auto* cursor = world().findService<engine::Cursor>()) cursor->setLocked(false);
}

void FP_CameraLook::update() {
  // While control is off, this return also leaves the cursor lock as it was.
  if (!controller || !controller->canControl) return;
  const float dt = time().deltaTime();
  // The desktop look turns by the mouse's motion: the cursor is held in the window meanwhile,
  // and let go while the game is paused, whose panels want the pointer, and while the
  // pointer key is held, since some on-screen buttons (the call, the cassette) have no key.
  const bool desktop = !fpInput || !fpInput->UseMobileInput;
  engine::Cursor::of(world()).setLocked(dt > 0.0f && desktop && !PunteroLibre());
  // A paused frame turns nothing: the smoothed look would otherwise be applied again each frame.
  if (dt <= 0.0f) return;
  ReadLook();
  sensitivity = fpInput && fpInput->Shoot() ? ShootSensitivity : LookSensitivity;
  FollowCapsule();
  Look(dt);
}

void FP_CameraLook::ReadLook() {
  if (fpInput && fpInput->UseMobileInput) {
    // The look and shot inputs add up, so the view can also be turned while shooting.
    const engine::Vector2 look = fpInput->LookInput() + fpInput->ShotInput();
    lookX = look.x;
    lookY = look.y;
    return;
  }
  const auto& input = engine::Input::of(world());
  if (PunteroLibre()) {
    lookX = 0;
    lookY = 0;
    return;
  }
  // The factor 10 cancels the division by 10 in Look: an axis value of 1 at sensitivity 2 settles
  // at 2 degrees per frame.
  lookX = input.getAxis(kEjeMiradaX) * 10.0f;
  lookY = input.getAxis(kEjeMiradaY) * 10.0f;
}

bool FP_CameraLook::PunteroLibre() const {
  return engine::Input::of(world()).getKey(engine::KeyCode::leftAlt);
}

void FP_CameraLook::FollowCapsule() {
  if (!PlayerHead || !controller->controller) return;
  const engine::CharacterController& cc = *controller->controller;
  const engine::Vector3 head = PlayerHead->localPosition();
  // Aims 0.25 below the capsule's top. With height 2 and centre 0 that is 0.75; crouched to height
  // 1 with centre -0.5 it is -0.25, and the first call moves the head from 0.75 to 0.30, 45% of
  // the way.
  const engine::Vector3 target(head.x, cc.center.y + cc.height * 0.5f - 0.25f, head.z);
  PlayerHead->setLocalPosition(engine::Vector3::lerp(head, target, 0.45f));
}

void FP_CameraLook::Look(float dt) {
  lookSmoothed.x = engine::mathf::lerp(lookSmoothed.x, lookX, Smooth * dt);
  lookSmoothed.y = engine::mathf::lerp(lookSmoothed.y, lookY, Smooth * dt);
  transform().rotate(engine::Vector3::up(), lookSmoothed.x * sensitivity / 10.0f);
  // The clamped value is stored, not just applied, so pushing on past the limit builds up no
  // excess to undo when looking back.
  rotationY =
      engine::mathf::clamp(rotationY + lookSmoothed.y * sensitivity / 10.0f, minimumY, maximumY);
  if (!PlayerHead) return;
  PlayerHead->setLocalEulerAngles({-rotationY, PlayerHead->localEulerAngles().y, 0.0f});
}

void FP_CameraLook::fixedUpdate() {
  const float dt = time().deltaTime();
  if (dt <= 0.0f) return;
  const engine::Vector3 position = transform().position();
  velocity = (position - lastPosition) / dt;
  // The change must be taken before lastVelocity is overwritten, and before Bounce, which reads
  // it.
  velocityChange = velocity - lastVelocity;
  lastPosition = position;
  lastVelocity = velocity;
  Bounce(dt);
  Bob(engine::Vector3(velocity.x, 0.0f, velocity.z).magnitude(), dt);
  if (!controller || !controller->IsGrounded()) {
    wasGrounded = false;
    return;
  }
  Footstep();
  wasGrounded = true;
}

void FP_CameraLook::Bounce(float dt) {
  // A sudden stop in falling pushes the spring down. Landing from -5 to 0 gives a change of +5, so
  // from rest the speed becomes (0 - 5) * 0.8 = -4 and, at a 0.02 s step, the offset -0.08. The
  // stiffness term then pulls it back.
  bounceSpeed = (bounceSpeed - velocityChange.y - bounceOffset * bounceStiffness) * bounceDamping;
  bounceOffset = engine::mathf::clamp(bounceOffset + bounceSpeed * dt, -0.3f, 0.3f);
  if (std::fabs(bounceSpeed) < bounceSpeedRest && std::fabs(bounceOffset) < bounceOffsetRest) {
    bounceSpeed = 0;
    bounceOffset = 0;
  }
}

void FP_CameraLook::Bob(float speed, float dt) {
  const HeadBob& b = headBob;
  const float stride = 1.0f + speed * b.strideSpeedLengthen;
  // The phase counts whole sway cycles, and longer strides at speed keep it from rising in
  // proportion. At speed 6 with strideSpeedLengthen 0.5 the stride is 4, so the phase gains 1.5
  // per second, divided by BobFrequency.
  if (stride > 0.0f && b.BobFrequency > 0.0f) stepPhase += speed / stride * dt / b.BobFrequency;
  const float angle = 2.0f * engine::mathf::pi * stepPhase;
  const float half = 0.5f * std::sin(angle);
  // Squaring makes the wave run from 0 to 0.25 and peak twice per cycle, one rise for each
  // footstep, while the sway goes from side to side once.
  const float heightWave = half * half;
  const float swayWave = std::sin(angle + engine::mathf::pi * 0.5f);
  bobBlend = engine::mathf::lerp(bobBlend, speed < 0.1f ? 0.0f : 1.0f, dt);
  if (!b.MainCamera) return;
  const float x = -b.BobSideMovement * swayWave;
  const float y = heightWave * b.BobHeight * bobBlend * (1.0f + speed * b.heightSpeedMultiplier) +
                  bounceOffset * b.jumpLandMove;
  b.MainCamera->setLocalPosition(cameraRestPosition + engine::Vector3(x, y, 0.0f));
  b.MainCamera->setLocalRotation(engine::Quaternion::euler(-bounceOffset * b.jumpLandTilt, 0.0f,
                                                           swayWave * b.BobSwayAngle * bobBlend));
}

void FP_CameraLook::Footstep() {
  if (stepPhase <= nextStepPhase) return;
  // Half a cycle per step, counted from the present phase: a step at 0.52 sets the next at 1.02.
  // The phase also advances in the air, so a step is often due on touching down; wasGrounded still
  // holds the previous fixed step's state here and picks the landing call.
  nextStepPhase = stepPhase + 0.5f;
  if (!footSteps || !audioSource) return;
  if (wasGrounded)
    footSteps->PlayFootstepSounds(*audioSource);
  else
    footSteps->ResetFootstepSounds(*audioSource);
}
