#pragma once

#include "engine/core/world.h"

namespace engine {

// Frame pacing asked for by the game. The window front end applies it: vSyncCount > 0 waits
// for that many vertical blanks per frame and wins over targetFrameRate; otherwise
// targetFrameRate caps the frame rate (-1: as fast as possible). Headless runs ignore both.
class QualitySettings : public Service {
 public:
  static QualitySettings& of(World& world);

  int vSyncCount() const { return vSyncCount_; }
  // Clamped to 0..4.
  void setVSyncCount(int count);
  int targetFrameRate() const { return targetFrameRate_; }
  // Values of 0 or below mean no cap (-1).
  void setTargetFrameRate(int fps);
  // Seconds a frame should last, 0 for no cap; from vSync at refreshRate when vSync is on.
  double targetFrameTime(double refreshRate = 60.0) const;

 private:
  int vSyncCount_ = 1;
  int targetFrameRate_ = -1;
};

}  // namespace engine
