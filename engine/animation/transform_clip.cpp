/*
 * Samples a keyed curve at a given time and writes a sampled value to a transform. Sampling relies
 * on keys in ascending time.
 */
#include "engine/animation/transform_clip.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

bool same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

bool same(const Quaternion& a, const Quaternion& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

}  // namespace

Vector3 ClipCurve::sample(float time) const {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  // With both ends handled, upper_bound finds a key that is neither the first nor past the last,
  // so `next - 1` is valid.
  if (time >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const ClipKey& k) { return t < k.time; });
  auto prev = next - 1;
  // On and off do not blend: the earlier key holds until the next one.
  if (property == ClipProperty::active) return prev->value;
  const float span = next->time - prev->time;
  // Keys at 1 and 3 sampled at 1.5 give 0.25.
  const float f = span > 0 ? (time - prev->time) / span : 1.0f;
  return Vector3::lerpUnclamped(prev->value, next->value, f);
}

void applyClipValue(Transform& target, ClipProperty property, const Vector3& value) {
  switch (property) {
    case ClipProperty::localPosition:
      // An exact comparison, so an unchanged value causes no write.
      if (!same(target.localPosition(), value)) target.setLocalPosition(value);
      break;
    case ClipProperty::localRotation: {
      const Quaternion q = Quaternion::euler(value);
      if (!same(target.localRotation(), q)) target.setLocalRotation(q);
      break;
    }
    case ClipProperty::localScale:
      if (!same(target.localScale(), value)) target.setLocalScale(value);
      break;
    case ClipProperty::active:
      target.gameObject().setActive(value.x >= 0.5f);
      break;
  }
}

}  // namespace engine
