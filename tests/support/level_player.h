#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "tests/support/headless_world.h"

namespace engine {
class CharacterController;
class Transform;
}  // namespace engine
class FP_Controller;
class FP_Input;
class JG_Vision;

namespace casa::test {

// A shipped level played the way a person plays it: keys, mouse motion, touches and taps go
// through the engine's input layer, and nothing moves the player's body but its controller.
// The helpers steer by what a player sees (where a thing is), never by setting poses.
class LevelPlayer {
 public:
  explicit LevelPlayer(double frameTime = 0.02) : w(frameTime) {}

  // Loads the scene, finds the player and lets it land; false (with the log) on failure.
  ::testing::AssertionResult load(const std::string& scene);

  HeadlessWorld w;
  engine::GameObject* player = nullptr;
  engine::CharacterController* capsule = nullptr;
  FP_Controller* controller = nullptr;
  FP_Input* fpInput = nullptr;
  JG_Vision* vision = nullptr;
  engine::Transform* camera = nullptr;

  engine::Input& input() { return engine::Input::of(w.world()); }
  engine::Vector3 position() const;
  float feet() const;
  engine::Vector3 facing() const;  // the camera's forward

  // Moves the mouse until the camera looks at `point` within `tolerance` degrees (the body
  // turns; the head pitches). False if it did not get there within `seconds`.
  bool lookAt(engine::Vector3 point, float tolerance = 1.5f, double seconds = 4.0);
  // Holds W, steering with the mouse, until the body is within `radius` of `point` across the
  // floor. False when it stalls for a second or runs out of `seconds`. `eachFrame` runs after
  // every frame while walking.
  bool walkTo(engine::Vector3 point, float radius = 0.25f, double seconds = 15.0,
              const std::function<void()>& eachFrame = {});
  // Holds a key for a number of frames, then lets it go.
  void holdKey(engine::KeyCode key, int frames);
  // Presses and releases a key, then runs a frame more so that its effects land.
  void tap(engine::KeyCode key);
  // A tap on a screen point (finger 1).
  void touch(engine::Vector2 point);

 private:
  // One frame of mouse steering towards `point`; returns the angle left, in degrees.
  float steer(engine::Vector3 point, bool pitch);
};

}  // namespace casa::test
