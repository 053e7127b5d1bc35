#pragma once

#include <cstdint>

namespace engine {

// The frame's clock readings. Written by the frame loop; read by everything else.
struct Time {
  static constexpr double maximumDeltaTime = 1.0 / 3.0;

  double timeScale = 1.0;
  double fixedDeltaTime = 0.02;

  double unscaledDelta = 0;  // this frame's real length
  double scaledDelta = 0;    // capped, times the time scale; exactly 0 at scale 0
  double gameTime = 0;       // sum of scaled frame times
  double unscaledTime = 0;   // sum of unscaled frame times
  double fixedTime = 0;      // the physics clock
  double realtime = 0;       // clock reading since start
  std::uint64_t frameCount = 0;
  bool inFixedStep = false;

  // Inside a physics step these read the fixed step and the physics clock.
  float deltaTime() const { return static_cast<float>(inFixedStep ? fixedDeltaTime : scaledDelta); }
  float time() const { return static_cast<float>(inFixedStep ? fixedTime : gameTime); }
  double timeAsDouble() const { return inFixedStep ? fixedTime : gameTime; }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta); }
  float realtimeSinceStartup() const { return static_cast<float>(realtime); }
};

}  // namespace engine
