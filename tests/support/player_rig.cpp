/*
 * Builds a test player in a headless world and drives it through simulated touches. Both
 * constructors end in one build step, which lays the floor, runs the scene hook, then assembles
 * the player inside a batch and may step some frames. The pointers it fills are what the queries
 * and gestures use afterwards. Gestures queue input on finger 0 and then step the world, so their
 * effect is in place when they return.
 */
#include "tests/support/player_rig.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/ES_Tags.h"
#include "game/player/FP_CameraLook.h"
#include "game/player/FP_Controller.h"
#include "game/player/FP_FastTurn.h"
#include "game/player/FP_FootSteps.h"
#include "game/player/FP_Input.h"
#include "game/player/FP_Joystick.h"
#include "game/player/FP_Lookpad.h"

namespace casa::test {

using engine::Vector2;
using engine::Vector3;

// The rig owns this world. own_ is declared before w, so it already exists when w is bound to it.
PlayerRig::PlayerRig(const PlayerRigOptions& options)
    : own_(std::make_unique<HeadlessWorld>(options.frameTime)), w(*own_) {
  build(options);
}

// own_ stays null here, so the caller's world must outlive the rig.
PlayerRig::PlayerRig(HeadlessWorld& world, const PlayerRigOptions& options) : w(world) {
  build(options);
}

void PlayerRig::build(const PlayerRigOptions& options) {
  engine::World& world = w.world();
  world.layers().setName(kStaticLayer, ES_Tags::Estatico);
  // Centre -0.5 with height 1 puts the walking surface at y = 0.
  if (options.floor) block("Suelo", {0, -0.5f, 0}, {200, 1, 200}, options.floorTag);
  // The player, capsule and control pointers are still null in this hook; w, block() and ceiling()
  // can be used.
  if (options.scene) options.scene(*this);

  // The batch holds back set-up until endBatch(), so components can be added and their references
  // filled in first.
  world.beginBatch();
  // Must precede the player, whose input and fast turn take the joystick, look pad and button
  // pointers made here.
  if (options.touch) buildTouch();
  player = &w.create("Jugador");
  player->tag = ES_Tags::Jugador;
  player->transform().setPosition(options.spawn);
  capsule = &player->addComponent<engine::CharacterController>();
  fpInput = &player->addComponent<FP_Input>();
  fpInput->UseMobileInput = options.touch;
  if (options.touch) {
    fpInput->mobileInputs.moveJoystick = joystick;
    fpInput->mobileInputs.lookPad = lookPad;
  }
  if (options.footSteps) steps = &player->addComponent<FP_FootSteps>();
  controller = &player->addComponent<FP_Controller>();
  controller->valueTwo = 1.0f;
  controller->valueOne = 0.8f;
  head = &w.create("Cabeza", player);
  head->transform().setLocalPosition({0, 0.75f, 0});
  camera = &w.create("Camara", head);
  camera->addComponent<engine::Camera>();
  look = &player->addComponent<FP_CameraLook>();
  look->PlayerHead = &head->transform();
  look->headBob.MainCamera = &camera->transform();
  if (options.fastTurn) {
    fastTurn = &player->addComponent<FP_FastTurn>();
    // Null unless the touch controls were built.
    fastTurn->leftTurn = turnButton;
  }
  if (options.extend) options.extend(*this);
  world.endBatch();
  // Stepping has to wait until the batch is closed and the player is complete.
  if (options.landFrames > 0) w.step(options.landFrames);
}

void PlayerRig::buildTouch() {
  // The touch point constants hold for this size. Offsets run from the screen centre (400, 300),
  // so the stick at (-250, -150) lands on (150, 150) and the button at (300, 200) on (700, 500).
  engine::Screen::of(w.world()).setSize(800, 600);
  auto& canvas = w.create("Canvas");
  canvas.addComponent<engine::Canvas>();
  auto& canvasRect = engine::RectTransform::of(canvas);
  auto& pad = w.create("Lookpad", &canvas);
  engine::RectTransform::of(pad).stretchToParent();
  pad.addComponent<engine::Image>();
  lookPad = &pad.addComponent<FP_Lookpad>();

  auto& base = uiBox("Joystick", &canvas, {-250, -150}, {200, 200});
  stickGroup = &base.addComponent<engine::CanvasGroup>();
  joystick = &base.addComponent<FP_Joystick>();
  knob = &engine::RectTransform::of(uiBox("Knob", &base, {0, 0}, {80, 80}));
  joystick->stick = knob;
  joystick->_canvas = &canvasRect;
  turnButton = &uiBox("Turn", &canvas, {300, 200}, {80, 80}).addComponent<engine::Button>();
}

engine::GameObject& PlayerRig::uiBox(const char* name, engine::GameObject* parent, Vector2 at,
                                     Vector2 size) {
  auto& go = w.create(name, parent);
  auto& rect = engine::RectTransform::of(go);
  rect.setSizeDelta(size);
  rect.setAnchoredPosition(at);
  go.addComponent<engine::Image>();
  return go;
}

engine::Transform& PlayerRig::headTransform() const { return head->transform(); }

Vector3 PlayerRig::position() const { return player->transform().position(); }

// World height of the capsule's lowest point: its centre offset from the player's origin, less
// half its height.
float PlayerRig::feet() const { return position().y + capsule->center.y - capsule->height * 0.5f; }

// Compares clip pointers, so pass the same object the player was given, not another clip with
// equal samples.
bool PlayerRig::heard(const std::shared_ptr<engine::AudioClip>& clip) const {
  const auto sources = player->getComponents<engine::AudioSource>();
  return std::any_of(sources.begin(), sources.end(),
                     [&](engine::AudioSource* s) { return s->clip == clip; });
}

engine::GameObject& PlayerRig::block(const std::string& name, Vector3 centre, Vector3 size,
                                     const std::string& tag) {
  auto& go = w.create(name);
  go.tag = tag;
  go.setLayer(kStaticLayer);
  go.transform().setPosition(centre);
  go.addComponent<engine::BoxCollider>().size = size;
  return go;
}

engine::GameObject& PlayerRig::ceiling(float bottom, int layer) {
  auto& go = w.create("Techo");
  go.setLayer(layer);
  // The slab is 1 thick, so its centre sits half a unit above the underside: bottom 2 gives centre
  // 2.5.
  go.transform().setPosition({0, bottom + 0.5f, 0});
  go.addComponent<engine::BoxCollider>().size = {4, 1, 4};
  return go;
}

void PlayerRig::hold(Vector2 from, const std::vector<Vector2>& path) {
  input().press(0, from);
  input().dragPath(0, path);
  // One frame for the press plus one per point, so a two-point path takes three frames.
  w.step(1 + static_cast<int>(path.size()));
}

void PlayerRig::holdStick(Vector2 offset) {
  hold(kStickCentre, {kStickCentre + offset * 0.5f, kStickCentre + offset});
}

// Ends a hold() or holdStick(), then steps one frame so the components see the finger lift.
void PlayerRig::release() {
  input().release(0);
  w.step();
}

std::shared_ptr<engine::AudioClip> makeTestClip(const std::string& name) {
  // 400 samples at 8000 per second last 0.05 s.
  const std::vector<float> samples(400, 0.1f);
  std::string error;
  return engine::AudioClip::fromFloats(name, 1, 8000, samples, error);
}

}  // namespace casa::test
