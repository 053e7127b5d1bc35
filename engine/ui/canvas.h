#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/render/camera.h"
#include "engine/render/rect.h"

namespace engine {

// screenOverlay draws over everything in screen pixels; screenCamera lays out the same way
// over its camera's viewport and draws with that camera; world is a box placed in the scene
// by its Transform, seen through its camera (the main camera when none is set).
CASA_ENUM(RenderMode, screenOverlay, screenCamera, world)
CASA_ENUM(CanvasScaleMode, constantPixelSize, scaleWithScreenSize)

// The root of a tree of UI elements. A root screen-space canvas sizes and places its own rect
// transform from the screen: canvas units are pixels divided by the scale factor. It does so
// from its set-up on, so code that builds a world canvas sets the mode before the pose.
class Canvas : public Behaviour {
  CASA_TYPE(Canvas, Behaviour)

 public:
  RenderMode renderMode = RenderMode::screenOverlay;
  int sortingOrder = 0;  // higher draws on top, among canvases of the same kind
  Ref<Camera> worldCamera;
  CanvasScaleMode scaleMode = CanvasScaleMode::constantPixelSize;
  float scaleFactor = 1.0f;  // constantPixelSize
  // scaleWithScreenSize: the screen is matched to this size, by width (0), height (1) or a
  // blend in between (on a log scale, so the two sides pull evenly).
  Vector2 referenceResolution{800.0f, 600.0f};
  float matchWidthOrHeight = 0.0f;

  // No canvas above this one.
  bool isRootCanvas() const;
  Canvas& rootCanvas();
  // A root canvas in screen space, which lays out its own rect from the screen.
  bool drivesRoot() const;

  // The scale in use: canvas units to pixels.
  float effectiveScaleFactor() const;
  // The pixels a screen-space canvas covers: the screen or its camera's viewport.
  Rect pixelRect() const;
  // A root screen canvas's own rect, centred on its pivot, in canvas units.
  Rect rootRect() const;
  // The camera pointer positions are converted through: none for screen-space canvases.
  Camera* eventCamera() const;

  // Writes the root's pose from the screen.
  void placeRoot();

  void awake() override;
  void onEnable() override;
  void onDisable() override;

 private:
  mutable bool reportedBadReference_ = false;
};

}  // namespace engine
