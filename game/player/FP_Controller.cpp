/*
 * Moves the player's capsule in two stages. The frame update gathers input, the crouch state and
 * the capsule's shape; the fixed update turns the stored input into a motion and moves the capsule
 * by it. The ground flag returned by one move picks the branch of the next step: ground motion or
 * air control. Contacts record a point that serves both the fall test and the search for ground
 * under an edge. Switching canControl off stops both the input and the move, gravity included.
 */
#include "game/player/FP_Controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/controller_hit.h"
#include "engine/physics/physics_world.h"
#include "game/core/ES_Tags.h"
#include "game/core/ES_Utilidades.h"
#include "game/player/FP_FootSteps.h"
#include "game/player/FP_Input.h"

namespace {
// Desktop movement axes.
const char* const kEjeHorizontal = "Horizontal";
const char* const kEjeVertical = "Vertical";

// Near-full input counts as full and small input as none, so that straight input stays straight.
float Snap(float value) { return ES_Utilidades::Adaptar(value, 0.1f, -1, 1); }
}  // namespace

CASA_REFLECT(FP_Controller, "FP_Controller") {
  t.field("canControl", &FP_Controller::canControl);
  t.field("gravity", &FP_Controller::gravity);
  t.field("walkSpeed", &FP_Controller::walkSpeed);
  t.field("runSpeed", &FP_Controller::runSpeed);
  t.field("jumpForce", &FP_Controller::jumpForce);
  t.field("crouchSpeed", &FP_Controller::crouchSpeed);
  t.field("crouchHeight", &FP_Controller::crouchHeight);
  t.field("crouchKey", &FP_Controller::crouchKey);
  t.field("runKey", &FP_Controller::runKey);
  t.field("jumpKey", &FP_Controller::jumpKey);
  t.field("airControl", &FP_Controller::airControl);
  t.field("canCrouch", &FP_Controller::canCrouch);
  t.field("canJump", &FP_Controller::canJump);
  t.field("canRun", &FP_Controller::canRun);
  t.field("inputX", &FP_Controller::inputX);
  t.field("inputZ", &FP_Controller::inputZ);
  t.field("crouch", &FP_Controller::crouch);
  t.field("antiBunnyHopFactor", &FP_Controller::antiBunnyHopFactor);
  t.field("slideSpeed", &FP_Controller::slideSpeed);
  t.field("valueOne", &FP_Controller::valueOne);
  t.field("valueTwo", &FP_Controller::valueTwo);
  t.op("Cancel_Crouch", &FP_Controller::Cancel_Crouch);
  t.op("ToggleCrouch", &FP_Controller::ToggleCrouch);
}

void FP_Controller::awake() {
  controller = getComponent<engine::CharacterController>();
  fpInput = getComponent<FP_Input>();
  footSteps = getComponent<FP_FootSteps>();
  if (!controller) logError("no CharacterController on the object; it stays put");
  if (!fpInput) logError("no FP_Input on the object; only desktop input moves it");
}

void FP_Controller::start() {
  if (controller) {
    const float radius = controller->radius;
    standingHeight = controller->height;
    // The crouched height never goes below the capsule's diameter. With radius 0.5 and
    // crouchHeight 1 both are 1.
    crouchedHeight = crouchHeight > radius * 2.0f ? crouchHeight : radius * 2.0f;
    // Reaches one radius past the feet when cast from the centre: radius 0.5 and height 2 give
    // 1.5, with the feet at 1.
    groundRayLength = radius + standingHeight * 0.5f;
    slideLimit = controller->slopeLimit - 0.1f;
  }
  currentSpeed = walkSpeed;
  groundedSteps = antiBunnyHopFactor;
  // The spawn point counts as a contact, so that the first touch of the floor is no landing.
  lastHitPoint = transform().position();
  audioSource = &gameObject().addComponent<engine::AudioSource>();
}

void FP_Controller::onEnable() {
  // Clears what was left from before the disable, so the body does not start off with old input or
  // falling speed.
  inputX = 0;
  inputZ = 0;
  motion = engine::Vector3::zero();
}

void FP_Controller::update() {
  if (!canControl) return;
  ReadInput();
  // More than 2 units from the last contact counts as a fall; the next contact uses the flag for
  // the landing sound and clears it.
  if (engine::Vector3::distance(lastHitPoint, transform().position()) > 2.0f) fallFlag = 1;
  // crouch is the request, isCrouching the request as allowed by canCrouch.
  isCrouching = crouch && canCrouch;
  if (onGround) ShapeCapsule();
}

void FP_Controller::ReadInput() {
  if (fpInput && fpInput->UseMobileInput) {
    runBoost = fpInput->Run() && canRun && !isCrouching ? 1 : 0;
    const engine::Vector3 move = fpInput->MoveInput();
    inputX = move.x;
    // Running on the stick adds 1 to the forward input, so 0.4 becomes 1.4 before Snap.
    inputZ = move.z + static_cast<float>(runBoost);
    return;
  }
  const auto& input = engine::Input::of(world());
  const float rate = time().deltaTime() * 10.0f;
  inputX = engine::mathf::lerp(inputX, input.getAxisRaw(kEjeHorizontal), rate);
  inputZ = engine::mathf::lerp(inputZ, input.getAxisRaw(kEjeVertical), rate);
  // Flips the request without a head-room test; ShapeCapsule keeps the capsule low until there is
  // room.
  if (input.getKeyDown(crouchKey)) crouch = !crouch;
}

void FP_Controller::ShapeCapsule() {
  if (!controller) return;
  engine::CharacterController& cc = *controller;
  const float rate = time().deltaTime() * 7.0f;
  if (isCrouching) {
    // Lowers the centre by half the lost height so that the feet stay put. From 2 to 1 the centre
    // goes to -0.5, and the bottom stays at -1. Centre and height must share one rate for this to
    // hold midway.
    const engine::Vector3 low(cc.center.x, (crouchedHeight - standingHeight) * 0.5f, cc.center.z);
    cc.center = engine::Vector3::lerp(cc.center, low, rate);
    cc.height = engine::mathf::lerp(cc.height, crouchedHeight, rate);
  } else if (CanStand()) {
    cc.center = engine::Vector3::lerp(cc.center, engine::Vector3::zero(), rate);
    cc.height = engine::mathf::lerp(cc.height, standingHeight, rate);
  }
}

void FP_Controller::fixedUpdate() {
  const float snappedX = Snap(inputX);
  const float snappedZ = Snap(inputZ);
  // Keeps diagonals from being faster. With valueOne 0.7 and valueTwo 1, input (1, 1) becomes
  // (0.7, 0.7), about 0.99 long instead of 1.41.
  axisFactor = snappedX == 0.0f || snappedZ == 0.0f ? valueTwo : valueOne;
  if (onGround) {
    GroundStep(snappedX, snappedZ);
  } else if (airControl && inputDriven) {
    motion.x = snappedX * currentSpeed * axisFactor;
    motion.z = snappedZ * currentSpeed * axisFactor;
    motion = transform().transformDirection(motion);
  }
  if (!canControl) return;
  const float dt = time().deltaTime();
  // Builds up only in the air, since GroundStep rewrites motion on the ground. At gravity 20 and a
  // 0.02 s step it adds 0.4 per step.
  motion.y -= gravity * dt;
  if (!controller) return;
  const engine::CollisionFlags flags = controller->move(motion * dt);
  onGround = engine::hasFlag(flags, engine::CollisionFlags::below);
}

void FP_Controller::GroundStep(float snappedX, float snappedZ) {
  onSlide = false;
  const float slope = GroundSlope();
  if (slope > slideLimit && CanSlide()) onSlide = true;
  currentSpeed = isCrouching ? crouchSpeed : (runRequested && canRun ? runSpeed : walkSpeed);
  if (onSlide) {
    slopeVector = groundHit ? groundHit->normal : engine::Vector3::up();
    // Mirrors the normal's height and makes the result perpendicular to the normal, which leaves
    // the downhill direction. Normal (0.6, 0.8, 0) gives (0.8, -0.6, 0), then scaled by
    // slideSpeed.
    motion = engine::Vector3(slopeVector.x, -slopeVector.y, slopeVector.z);
    engine::Vector3::orthoNormalize(slopeVector, motion);
    motion *= slideSpeed;
    inputDriven = false;
  } else {
    // The constant downward part keeps the capsule touching the floor, so the move goes on
    // reporting ground below; at walkSpeed 6 it is 0.75 * 6 = 4.5.
    const engine::Vector3 local(snappedX * axisFactor, -groundPush, snappedZ * axisFactor);
    motion = transform().transformDirection(local) * currentSpeed;
    inputDriven = true;
  }
  ++groundedSteps;
}

float FP_Controller::GroundSlope() {
  auto& physics = engine::PhysicsWorld::of(world());
  constexpr auto kSinTriggers = engine::QueryTriggerInteraction::ignore;
  const engine::Vector3 down = engine::Vector3::down();
  groundHit = physics.raycast(transform().position(), down, groundRayLength,
                              engine::PhysicsWorld::allLayers, kSinTriggers);
  // At an edge the centre can hang over nothing while the rim still carries the capsule, so a
  // second ray starts 1 above the last contact. The hit is stored because GroundStep takes the
  // slide's normal from it.
  if (!groundHit)
    groundHit =
        physics.raycast(lastHitPoint + engine::Vector3::up(), down, engine::PhysicsWorld::infinity,
                        engine::PhysicsWorld::allLayers, kSinTriggers);
  // Ground reported by the move with nothing found below counts as flat.
  return groundHit ? engine::Vector3::angle(groundHit->normal, engine::Vector3::up()) : 0.0f;
}

void FP_Controller::onControllerColliderHit(const engine::ControllerHit& hit) {
  // Tests the fall flag before it is cleared below, so one fall gives one landing sound.
  if (!onGround && fallFlag == 1 && audioSource)
    PlaySound(footSteps ? footSteps->landSound : nullptr, *audioSource);
  fallFlag = 0;
  lastHitPoint = hit.point;
  lastSurfaceTag = hit.tag;
}

bool FP_Controller::CanStand() const {
  if (!controller) return true;
  const int layer = world().layers().index(ES_Tags::Estatico);
  if (layer < 0) {
    logErrorOnce(
        "capa", "no layer named '" + ES_Tags::Estatico + "'; the head-room test always finds room");
    return true;
  }
  // Reaches 0.5 above the capsule's top: at height 1 the ray is 1 long from the centre. The mask
  // limits it to the one static layer.
  const float length = 0.5f + controller->height * 0.5f;
  return !engine::PhysicsWorld::of(world()).raycast(controller->bounds().center,
                                                    engine::Vector3::up(), length, 1u << layer,
                                                    engine::QueryTriggerInteraction::ignore);
}

void FP_Controller::Cancel_Crouch() {
  crouch = false;
  // The standing height is 0 until start has measured it; before that only the request is cleared.
  if (!controller || standingHeight <= 0.0f) return;
  controller->center = engine::Vector3::zero();
  controller->height = standingHeight;
}

void FP_Controller::ToggleCrouch() {
  if (!crouch)
    crouch = true;
  else if (CanStand())
    crouch = false;
}

bool FP_Controller::CanSlide() const {
  if (!controller) return false;
  engine::Vector3 velocity = controller->velocity();
  velocity.y = 0.0f;
  // Only a slow body starts to slide: with walkSpeed 6 the limit is 3, so a run across a steep
  // patch holds. The slide's own speed of 2 stays below it, which lets the slide go on.
  return velocity.magnitude() < walkSpeed * 0.5f;
}

void FP_Controller::PlaySound(const std::shared_ptr<engine::AudioClip>& clip,
                              engine::AudioSource& source) {
  if (!clip) return;
  source.clip = clip;
  source.play();
}
