#include "tests/support/level_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "game/player/FP_Controller.h"
#include "game/player/FP_Input.h"
#include "game/player/JG_Vision.h"

namespace casa::test {

using engine::Vector2;
using engine::Vector3;

namespace {
// Mouse pixels per degree of turn the look asks for (axis sensitivity 0.1, look sensitivity
// 2); steering takes a part of the error each frame so that the look's smoothing cannot
// overshoot.
constexpr float kPixelsPerDegree = 5.0f;
constexpr float kGain = 0.35f;
constexpr float kMaxPixels = 150.0f;

float signedYaw(Vector3 from, Vector3 to) {
  const float a = std::atan2(from.x, from.z);
  const float b = std::atan2(to.x, to.z);
  float d = (b - a) * engine::mathf::rad2Deg;
  while (d > 180.0f) d -= 360.0f;
  while (d < -180.0f) d += 360.0f;
  return d;
}
float pitchOf(Vector3 v) {
  return std::atan2(v.y, std::sqrt(v.x * v.x + v.z * v.z)) * engine::mathf::rad2Deg;
}
}  // namespace

::testing::AssertionResult LevelPlayer::load(const std::string& scene) {
  if (!engine::SceneManager::of(w.world()).loadScene(scene))
    return ::testing::AssertionFailure() << "scene " << scene << " did not load\n"
                                         << w.log().dump();
  controller = w.world().findObjectOfType<FP_Controller>();
  if (!controller) return ::testing::AssertionFailure() << scene << " has no FP_Controller";
  player = &controller->gameObject();
  capsule = player->getComponent<engine::CharacterController>();
  fpInput = player->getComponent<FP_Input>();
  vision = player->getComponentInChildren<JG_Vision>();
  engine::Camera* main = engine::Camera::main(w.world());
  camera = main ? &main->transform() : nullptr;
  if (!capsule || !fpInput || !camera)
    return ::testing::AssertionFailure()
           << scene << ": the player lacks a capsule, input or camera";
  w.step(25);  // lands
  return ::testing::AssertionSuccess();
}

Vector3 LevelPlayer::position() const { return player->transform().position(); }

float LevelPlayer::feet() const {
  return position().y + capsule->center.y - capsule->height * 0.5f;
}

Vector3 LevelPlayer::facing() const { return camera->forward(); }

float LevelPlayer::steer(Vector3 point, bool pitch) {
  const Vector3 to = point - camera->position();
  const Vector3 f = facing();
  const float yaw = signedYaw(f, to);
  const float up = pitch ? pitchOf(to) - pitchOf(f) : 0.0f;
  const auto pixels = [](float degrees) {
    return std::clamp(degrees * kPixelsPerDegree * kGain, -kMaxPixels, kMaxPixels);
  };
  input().mouseMotion({pixels(yaw), pixels(up)});
  w.step();
  return std::max(std::fabs(yaw), std::fabs(up));
}

bool LevelPlayer::lookAt(Vector3 point, float tolerance, double seconds) {
  const int frames = static_cast<int>(seconds / w.frameTime());
  int settled = 0;
  for (int i = 0; i < frames; ++i) {
    settled = steer(point, true) < tolerance ? settled + 1 : 0;
    if (settled >= 10) return true;  // held still, not swinging through
  }
  return false;
}

bool LevelPlayer::walkTo(Vector3 point, float radius, double seconds,
                         const std::function<void()>& eachFrame) {
  const auto left = [&] {
    Vector3 d = point - position();
    d.y = 0.0f;
    return d.magnitude();
  };
  const int frames = static_cast<int>(seconds / w.frameTime());
  const int second = static_cast<int>(1.0 / w.frameTime());
  float best = left();
  int sinceProgress = 0;
  bool arrived = false;
  // Face it first, so that the walk does not curve round walls.
  for (int i = 0; i < second && std::fabs(signedYaw(facing(), point - position())) > 3.0f; ++i)
    steer({point.x, camera->position().y, point.z}, true);
  input().keyDown(engine::KeyCode::w);
  for (int i = 0; i < frames; ++i) {
    steer({point.x, camera->position().y, point.z}, true);
    if (eachFrame) eachFrame();
    const float now = left();
    if (now <= radius) {
      arrived = true;
      break;
    }
    if (now < best - 0.01f) {
      best = now;
      sinceProgress = 0;
    } else if (++sinceProgress > second) {
      break;
    }
  }
  input().keyUp(engine::KeyCode::w);
  w.step(20);  // eases to a stop
  return arrived || left() <= radius * 2.0f;
}

void LevelPlayer::holdKey(engine::KeyCode key, int frames) {
  input().keyDown(key);
  w.step(frames);
  input().keyUp(key);
  w.step();
}

void LevelPlayer::tap(engine::KeyCode key) {
  input().tapKey(key);
  w.step(3);
}

void LevelPlayer::touch(Vector2 point) {
  input().press(1, point);
  input().release(1);
  w.step(3);
}

}  // namespace casa::test
