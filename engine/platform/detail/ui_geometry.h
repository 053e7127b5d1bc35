#pragma once

#include <vector>

#include "engine/math/vector2.h"

namespace engine {
class Image;
}

namespace engine::ui {

// A polygon in the fractions of an element's box (0..1 on each side), with the matching
// fractions of its texture window. Drawn as a fan from the first corner.
struct FractionPolygon {
  std::vector<Vector2> corners;
};

// The parts of an image's box that show: one polygon for simple and filled images (none
// when nothing is filled), nine for sliced ones. `boxSize` is the rect in canvas units and
// `spriteSize` the sprite in canvas units (zero without a sprite); uv fractions are the same
// as position fractions except for the nine slices, whose uv come back in `uv`.
struct ImageShape {
  std::vector<FractionPolygon> polygons;
  std::vector<FractionPolygon> uv;  // one per polygon, fractions of the sprite's uv rect
  Vector2 uvRepeat{1.0f, 1.0f};     // tiled images repeat the texture this often
};
ImageShape imageShape(const Image& image, Vector2 boxSize);

// The part of the unit square swept from `centre` starting at `startDegrees` through
// `sweepDegrees` (negative: clockwise), as a fan around the centre.
FractionPolygon radialSector(Vector2 centre, float startDegrees, float sweepDegrees);

}  // namespace engine::ui
