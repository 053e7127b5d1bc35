/*
 * Turns an axis's raw reading into its value: mouse sources pass straight through, while key
 * sources move towards the reading a little each frame.
 */
#include "engine/input/axis.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

void Axis::update(float raw, float dt) {
  raw_ = definition_.invert ? -raw : raw;
  if (definition_.source != AxisSource::keys) {
    value_ = raw_;
    return;
  }
  // With sensitivity 3 and dt 0.1, going from 0.5 to a raw -1 lands on -0.3 with snap and on 0.2
  // without.
  if (definition_.snap && raw_ != 0.0f && value_ * raw_ < 0.0f) value_ = 0.0f;
  const float rate = raw_ != 0.0f ? definition_.sensitivity : definition_.gravity;
  value_ = mathf::moveTowards(value_, raw_, std::fabs(rate) * dt);
}

float Axis::value() const { return std::fabs(value_) < definition_.dead ? 0.0f : value_; }

}  // namespace engine
