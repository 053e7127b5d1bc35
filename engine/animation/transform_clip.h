#pragma once

#include <string>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

class Transform;

enum class ClipProperty { localPosition, localRotation, localScale, active };

// Rotation keys are Euler angles in degrees, interpolated per angle so a door authored from
// 0 to 120 swings the long way if it says so; active keys hold 0 or 1 in x and step.
struct ClipKey {
  float time = 0;
  Vector3 value;
};

// One animated property of one object; path "" is the animator's own object, otherwise a
// child path as Transform::find takes it.
struct ClipCurve {
  std::string path;
  ClipProperty property = ClipProperty::localPosition;
  std::vector<ClipKey> keys;  // ascending time

  // Linear between keys, holding the first and last values outside them.
  Vector3 sample(float time) const;
};

struct TransformClip {
  std::vector<ClipCurve> curves;
  bool empty() const { return curves.empty(); }
};

// Writes a sampled value, leaving the transform untouched when it already holds it so that
// a resting pose does not teleport bodies every frame.
void applyClipValue(Transform& target, ClipProperty property, const Vector3& value);

}  // namespace engine
