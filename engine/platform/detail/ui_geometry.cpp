/*
 * Builds the polygons that the visible part of a UI image covers, in 0..1 fractions of the
 * element's box, with matching texture fractions. imageShape() chooses by image type: simple and
 * tiled images use a box, filled ones go through filled(), and sliced ones are cut into a grid of
 * up to nine boxes. Radial fills end in radialSector(), which walks the square's edge between two
 * rays. Nothing is kept between calls, and polygons and uv are filled in step because the caller
 * pairs them by index.
 */
#include "engine/platform/detail/ui_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/mathf.h"
#include "engine/ui/image.h"

namespace engine::ui {
namespace {

// Corners run clockwise from bottom-left, so corner 0 is the minimum and corner 2 the maximum.
// imageShape() reads a fitted box back through those two indices.
FractionPolygon box(float x0, float y0, float x1, float y1) {
  return {{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}};
}

Vector2 direction(float degrees) {
  const float r = degrees * mathf::deg2Rad;
  return {std::cos(r), std::sin(r)};
}

// Where a ray from a point inside the unit square leaves it.
Vector2 exitPoint(Vector2 from, Vector2 d) {
  // Distance along the ray to the side it heads for on one axis. The threshold matters for
  // axis-aligned rays: the float cosine of 90 degrees is a tiny negative number, and from a corner
  // with p = 0 it would give distance 0 and pin the ray to its start.
  auto along = [](float p, float v) {
    if (v > 1e-6f) return (1.0f - p) / v;
    if (v < -1e-6f) return -p / v;
    return std::numeric_limits<float>::infinity();
  };
  // The nearer side wins. From (0.5, 0.5) at 45 degrees both distances are about 0.707 and the
  // exit is (1, 1). The clamp removes rounding that would land just outside the square.
  const float t = std::min(along(from.x, d.x), along(from.y, d.y));
  return {mathf::clamp01(from.x + d.x * t), mathf::clamp01(from.y + d.y * t)};
}

// The sub-box an image with preserved aspect keeps, centred.
FractionPolygon fitted(Vector2 boxSize, Vector2 spriteSize) {
  // A missing sprite arrives here as size zero. It fills the whole box, and the divisions below
  // never see a zero.
  if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || boxSize.x <= 0.0f || boxSize.y <= 0.0f)
    return box(0, 0, 1, 1);
  const float boxAspect = boxSize.x / boxSize.y, spriteAspect = spriteSize.x / spriteSize.y;
  if (spriteAspect > boxAspect) {
    const float h = boxAspect / spriteAspect;
    return box(0.0f, (1.0f - h) * 0.5f, 1.0f, (1.0f + h) * 0.5f);
  }
  // A square sprite in a 200 x 100 box has aspects 1 and 2, so w = 0.5 and the sub-box spans x
  // from 0.25 to 0.75 at full height.
  const float w = spriteAspect / boxAspect;
  return box((1.0f - w) * 0.5f, 0.0f, (1.0f + w) * 0.5f, 1.0f);
}

FractionPolygon filled(const Image& image) {
  const float fill = image.visibleFill();
  const int origin = image.fillOrigin;
  const bool cw = image.fillClockwise;
  switch (image.fillMethod) {
    case FillMethod::horizontal:
      return origin == 1 ? box(1.0f - fill, 0, 1, 1) : box(0, 0, fill, 1);
    case FillMethod::vertical:
      return origin == 1 ? box(0, 1.0f - fill, 1, 1) : box(0, 0, 1, fill);
    case FillMethod::radial90: {
      // Corners clockwise from bottom-left, and the angle into the box from each.
      static const Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static const float inward[] = {45.0f, -45.0f, -135.0f, 135.0f};
      // Wraps any origin, negative ones included, into 0..3: -1 becomes 3.
      const int i = ((origin % 4) + 4) % 4;
      // The sweep starts on one of the two sides meeting at the corner and turns towards the
      // other. Clockwise from bottom-left starts at 45 + 45 = 90 degrees, straight up, and a fill
      // of 0.5 stops at 45, leaving the triangle (0, 0), (0, 1), (1, 1).
      return radialSector(corners[i], inward[i] + (cw ? 45.0f : -45.0f),
                          (cw ? -90.0f : 90.0f) * fill);
    }
    case FillMethod::radial180: {
      // Edges clockwise from the bottom.
      static const Vector2 centres[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      static const float inward[] = {90.0f, 0.0f, -90.0f, 180.0f};
      const int i = ((origin % 4) + 4) % 4;
      // Starts along the edge itself and turns through the box. Clockwise from the bottom centre
      // starts at 180 degrees; half filled it stops at 90 and covers the left half.
      return radialSector(centres[i], inward[i] + (cw ? 90.0f : -90.0f),
                          (cw ? -180.0f : 180.0f) * fill);
    }
    case FillMethod::radial360: {
      static const float starts[] = {-90.0f, 180.0f, 90.0f, 0.0f};  // bottom, left, top, right
      const int i = ((origin % 4) + 4) % 4;
      return radialSector({0.5f, 0.5f}, starts[i], (cw ? -360.0f : 360.0f) * fill);
    }
  }
  return box(0, 0, 1, 1);
}

}  // namespace

// The fan is the centre, the exit of the first ray, the square's corners passed on the way in
// sweep order, and the exit of the last ray. A sweep near zero gives no corners, which the caller
// must expect. A positive sweep winds counter-clockwise, the opposite of box().
FractionPolygon radialSector(Vector2 centre, float startDegrees, float sweepDegrees) {
  FractionPolygon out;
  if (std::fabs(sweepDegrees) < 1e-3f) return out;
  const float sign = sweepDegrees < 0.0f ? -1.0f : 1.0f;
  const float span = std::min(std::fabs(sweepDegrees), 360.0f);
  out.corners.push_back(centre);
  out.corners.push_back(exitPoint(centre, direction(startDegrees)));
  struct Passed {
    float along;
    Vector2 corner;
  };
  std::vector<Passed> passed;
  for (Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
    const Vector2 d = corner - centre;
    // A centre sitting on a corner has no direction to it, and that corner is already in the fan.
    if (d.magnitude() < 1e-6f) continue;
    float angle = std::atan2(d.y, d.x) * mathf::rad2Deg;
    // Degrees from the start to this corner, measured in the direction of the sweep. Adding 720
    // keeps the argument of fmod positive, since fmod keeps the sign of its input.
    float along = std::fmod((angle - startDegrees) * sign + 720.0f, 360.0f);
    // Corners lying on either end ray are left out, because exitPoint() already yields them and
    // they would appear twice.
    if (along > 1e-4f && along < span - 1e-4f) passed.push_back({along, corner});
  }
  std::sort(passed.begin(), passed.end(),
            [](const Passed& a, const Passed& b) { return a.along < b.along; });
  for (const Passed& p : passed) out.corners.push_back(p.corner);
  out.corners.push_back(exitPoint(centre, direction(startDegrees + sign * span)));
  return out;
}

ImageShape imageShape(const Image& image, Vector2 boxSize) {
  ImageShape shape;
  const Sprite* sprite = image.sprite.get();
  const float unitsPerPixel =
      sprite && sprite->pixelsPerUnit > 0.0f ? 100.0f / sprite->pixelsPerUnit : 1.0f;
  const Vector2 spriteSize = sprite ? sprite->rect.size() * unitsPerPixel : Vector2::zero();
  // Copies the polygons as they are at the time of the call, so it has to run after they are
  // pushed.
  auto same = [&shape] { shape.uv = shape.polygons; };
  switch (image.imageType) {
    case ImageType::simple:
      shape.polygons.push_back(image.preserveAspect ? fitted(boxSize, spriteSize)
                                                    : box(0, 0, 1, 1));
      shape.uv.push_back(box(0, 0, 1, 1));
      // A fitted box still shows the whole sprite: its uv are the full window.
      if (!image.preserveAspect) same();
      return shape;
    case ImageType::filled: {
      FractionPolygon p = filled(image);
      // An empty horizontal or vertical fill still has four corners, with no area, so the corner
      // count alone would not catch it.
      if (p.corners.size() < 3 || image.visibleFill() <= 0.0f) return shape;
      if (image.preserveAspect) {
        const FractionPolygon fit = fitted(boxSize, spriteSize);
        const Vector2 lo = fit.corners[0], size = fit.corners[2] - fit.corners[0];
        // The uv are taken before the corners move into the fitted box: the fill selects a part of
        // the sprite, and the box only says where it lands. With a fit from 0.25 to 0.75, a corner
        // at x = 1 moves to 0.75 and keeps u = 1.
        shape.uv.push_back(p);
        for (Vector2& c : p.corners) c = lo + Vector2(c.x * size.x, c.y * size.y);
        shape.polygons.push_back(p);
        return shape;
      }
      shape.polygons.push_back(std::move(p));
      same();
      return shape;
    }
    case ImageType::tiled:
      shape.polygons.push_back(box(0, 0, 1, 1));
      same();
      if (spriteSize.x > 0.0f && spriteSize.y > 0.0f)
        shape.uvRepeat = {boxSize.x / spriteSize.x, boxSize.y / spriteSize.y};
      return shape;
    case ImageType::sliced:
      break;
  }
  // Nine slices: the borders keep their size, the middle stretches.
  const Vector4 border = sprite ? sprite->border : Vector4::zero();
  if (!sprite || border.x + border.y + border.z + border.w <= 0.0f || boxSize.x <= 0.0f ||
      boxSize.y <= 0.0f || sprite->rect.width <= 0.0f || sprite->rect.height <= 0.0f) {
    shape.polygons.push_back(box(0, 0, 1, 1));
    same();
    return shape;
  }
  // Border x, y, z, w are left, bottom, right and top in sprite pixels. A 10 pixel border at one
  // unit per pixel takes 0.05 of a 200 unit box.
  float left = border.x * unitsPerPixel / boxSize.x, right = border.z * unitsPerPixel / boxSize.x;
  float bottom = border.y * unitsPerPixel / boxSize.y, top = border.w * unitsPerPixel / boxSize.y;
  // Borders wider than the box shrink together.
  if (left + right > 1.0f) {
    // Left 0.8 and right 0.4 are divided by 1.2 to 0.667 and 0.333, which keeps their ratio and
    // leaves no middle.
    const float k = 1.0f / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > 1.0f) {
    const float k = 1.0f / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float xs[] = {0.0f, left, 1.0f - right, 1.0f};
  const float ys[] = {0.0f, bottom, 1.0f - top, 1.0f};
  // Texture cuts are fractions of the sprite's own pixels, unaffected by the box or by shrinking:
  // 10 of 40 pixels is 0.25.
  const float us[] = {0.0f, border.x / sprite->rect.width, 1.0f - border.z / sprite->rect.width,
                      1.0f};
  const float vs[] = {0.0f, border.y / sprite->rect.height, 1.0f - border.w / sprite->rect.height,
                      1.0f};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // Empty rows and columns are skipped, so a sprite without a left border gives six pieces
      // rather than nine.
      if (xs[col + 1] - xs[col] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) continue;
      shape.polygons.push_back(box(xs[col], ys[row], xs[col + 1], ys[row + 1]));
      shape.uv.push_back(box(us[col], vs[row], us[col + 1], vs[row + 1]));
    }
  return shape;
}

}  // namespace engine::ui
