#pragma once

#include <string>

#include "engine/input/key_code.h"

namespace engine {

enum class AxisSource { keys, mouseX, mouseY, mouseWheel };

// How a named axis reads the devices. Key axes ease towards -1/0/1 at `sensitivity` units per
// second and fall back at `gravity`; mouse axes are the frame's motion times `sensitivity`.
struct AxisDefinition {
  std::string name;
  AxisSource source = AxisSource::keys;
  KeyCode positive = KeyCode::none;
  KeyCode negative = KeyCode::none;
  KeyCode altPositive = KeyCode::none;
  KeyCode altNegative = KeyCode::none;
  float sensitivity = 3.0f;
  float gravity = 3.0f;
  float dead = 0.001f;
  bool snap = true;  // turning round jumps through zero instead of easing across it
  bool invert = false;
};

// One axis's raw and smoothed readings for the current frame.
class Axis {
 public:
  explicit Axis(AxisDefinition definition) : definition_(std::move(definition)) {}

  const AxisDefinition& definition() const { return definition_; }
  // `raw` is the devices' reading before inversion; dt is unscaled, so menus ease at time
  // scale 0 too.
  void update(float raw, float dt);
  void reset() { raw_ = value_ = 0.0f; }

  float raw() const { return raw_; }
  float value() const;

 private:
  AxisDefinition definition_;
  float raw_ = 0.0f;
  float value_ = 0.0f;
};

}  // namespace engine
