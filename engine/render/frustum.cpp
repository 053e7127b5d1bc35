/*
 * Extracts six inward-facing planes from a view-projection matrix and tests points and boxes
 * against them, giving up at the first plane that has the shape wholly outside.
 */
#include "engine/render/frustum.h"

namespace engine {

Frustum Frustum::fromMatrix(const Matrix4x4& m) {
  const Vector4 r0 = m.getRow(0), r1 = m.getRow(1), r2 = m.getRow(2), r3 = m.getRow(3);
  // Clip space keeps -w <= x <= w, so w + x >= 0 is the left plane and w - x >= 0 the right; y and
  // z follow alike, in the order of `planes`.
  const std::array<Vector4, 6> raw{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  Frustum f;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const Vector3 n(raw[i].x, raw[i].y, raw[i].z);
    const float length = n.magnitude();
    // A zero normal makes an all-zero plane, which rejects nothing, instead of a division by zero.
    const float scale = length > 0.0f ? 1.0f / length : 0.0f;
    f.planes[i] = Plane{n * scale, raw[i].w * scale};
  }
  return f;
}

bool Frustum::contains(Vector3 point) const {
  for (const Plane& p : planes)
    if (p.signedDistance(point) < 0.0f) return false;
  return true;
}

bool Frustum::intersects(const Bounds& box) const {
  for (const Plane& p : planes) {
    // The box's reach along the plane normal.
    const float reach = std::fabs(p.normal.x) * box.extents.x +
                        std::fabs(p.normal.y) * box.extents.y +
                        std::fabs(p.normal.z) * box.extents.z;
    // With normal (0.6, 0.8, 0) and extents (1, 2, 5) the reach is 2.2, so the box fails only when
    // its centre is more than 2.2 outside.
    if (p.signedDistance(box.center) < -reach) return false;
  }
  return true;
}

}  // namespace engine
