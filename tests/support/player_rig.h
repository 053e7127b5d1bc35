#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "tests/support/headless_world.h"

namespace engine {
class AudioClip;
class Button;
class Camera;
class CanvasGroup;
class CharacterController;
class RectTransform;
class Transform;
}  // namespace engine
class FP_CameraLook;
class FP_Controller;
class FP_FastTurn;
class FP_FootSteps;
class FP_Input;
class FP_Joystick;
class FP_Lookpad;

namespace casa::test {

class PlayerRig;

// What a player test needs built; the defaults give a desktop player on a wide floor.
struct PlayerRigOptions {
  double frameTime = 0.02;  // one physics step per frame
  engine::Vector3 spawn{0, 1.1f, 0};
  bool floor = true;
  std::string floorTag = "Suelo";
  // An on-screen stick over a full-screen look pad (800 x 600 screen) drive the player, and a
  // turn button sits at kTurnButton.
  bool touch = false;
  bool footSteps = true;
  bool fastTurn = false;
  int landFrames = 0;  // frames stepped once built
  // Builds what the player's set-up finds (state, enemy, ...) before the player exists.
  std::function<void(PlayerRig&)> scene;
  // Adds to the player, or sets its references, before its set-up steps run.
  std::function<void(PlayerRig&)> extend;
};

// A player on the engine's real physics and input: the capsule, FP_Input, FP_Controller
// (walking factors 0.8 and 1), FP_FootSteps, FP_CameraLook on a head with a camera, and
// optionally FP_FastTurn and the touch controls. The static layer is 8, "Estatico".
class PlayerRig {
 public:
  static constexpr int kStaticLayer = 8;
  static constexpr engine::Vector2 kStickCentre{150, 150};
  static constexpr engine::Vector2 kPadPoint{600, 300};
  static constexpr engine::Vector2 kTurnButton{700, 500};

  explicit PlayerRig(const PlayerRigOptions& options = {});
  // Builds the player into a world the test already has (options.frameTime is not used).
  PlayerRig(HeadlessWorld& world, const PlayerRigOptions& options);

 private:
  std::unique_ptr<HeadlessWorld> own_;

 public:
  HeadlessWorld& w;
  engine::GameObject* player = nullptr;
  engine::GameObject* head = nullptr;
  engine::GameObject* camera = nullptr;
  engine::CharacterController* capsule = nullptr;
  FP_Input* fpInput = nullptr;
  FP_Controller* controller = nullptr;
  FP_FootSteps* steps = nullptr;
  FP_CameraLook* look = nullptr;
  FP_FastTurn* fastTurn = nullptr;
  // Touch controls only.
  FP_Joystick* joystick = nullptr;
  FP_Lookpad* lookPad = nullptr;
  engine::RectTransform* knob = nullptr;
  engine::CanvasGroup* stickGroup = nullptr;
  engine::Button* turnButton = nullptr;

  engine::Input& input() { return engine::Input::of(w.world()); }
  engine::Transform& headTransform() const;
  engine::Vector3 position() const;
  float feet() const;
  // A clip was put on one of the player's sources.
  bool heard(const std::shared_ptr<engine::AudioClip>& clip) const;
  // A static box on the static layer.
  engine::GameObject& block(const std::string& name, engine::Vector3 centre, engine::Vector3 size,
                            const std::string& tag = "Suelo");
  // A 4 x 4 slab whose underside is at `bottom`.
  engine::GameObject& ceiling(float bottom, int layer);
  // Presses at `from` and drags to each point, one frame per point; the finger stays down.
  void hold(engine::Vector2 from, const std::vector<engine::Vector2>& path);
  // Drags the knob from the centre to an offset, through its midpoint.
  void holdStick(engine::Vector2 offset);
  void release();

 private:
  void build(const PlayerRigOptions& options);
  void buildTouch();
  engine::GameObject& uiBox(const char* name, engine::GameObject* parent, engine::Vector2 at,
                            engine::Vector2 size);
};

// A short mono clip for sound checks.
std::shared_ptr<engine::AudioClip> makeTestClip(const std::string& name);

}  // namespace casa::test
