#pragma once

#include "engine/core/world.h"

namespace engine {

// The size of the window's drawable area in pixels. The window front end keeps it current;
// headless runs and tests set it. Pixel coordinates everywhere start bottom-left, y up.
class Screen : public Service {
 public:
  static constexpr int defaultWidth = 1280;
  static constexpr int defaultHeight = 720;

  static Screen& of(World& world);

  int width() const { return width_; }
  int height() const { return height_; }
  // Sizes below 1 pixel are refused with a warning.
  void setSize(int width, int height);
  float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
  // Dots per inch, 0 when unknown (headless).
  float dpi = 0.0f;

 private:
  int width_ = defaultWidth;
  int height_ = defaultHeight;
};

}  // namespace engine
