/*
 * Keeps a world's frame pacing, created on first use, and turns it into a frame length.
 */
#include "engine/render/quality_settings.h"

#include <algorithm>

namespace engine {

QualitySettings& QualitySettings::of(World& world) {
  if (auto* s = world.findService<QualitySettings>()) return *s;
  return world.addService(std::make_unique<QualitySettings>());
}

void QualitySettings::setVSyncCount(int count) { vSyncCount_ = std::clamp(count, 0, 4); }

void QualitySettings::setTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : -1; }

double QualitySettings::targetFrameTime(double refreshRate) const {
  // Two blanks at 60 Hz give about 0.033 s; a refresh rate of 0 falls back to the frame rate cap.
  if (vSyncCount_ > 0 && refreshRate > 0.0) return vSyncCount_ / refreshRate;
  return targetFrameRate_ > 0 ? 1.0 / targetFrameRate_ : 0.0;
}

}  // namespace engine
