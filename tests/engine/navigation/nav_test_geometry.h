#pragma once

#include "engine/math/matrix4x4.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh_settings.h"

namespace casa::test {

inline engine::NavMeshSettings navSettings() {
  engine::NavMeshSettings s;
  s.cellSize = 0.1f;
  s.cellHeight = 0.05f;
  s.agentRadius = 0.3f;
  s.agentHeight = 1.8f;
  s.agentMaxClimb = 0.3f;
  s.agentMaxSlope = 45.0f;
  s.tileSize = 32;
  return s;
}

// An axis-aligned block from (x0, y0, z0) to (x1, y1, z1).
inline void addBlock(engine::NavGeometry& g, float x0, float y0, float z0, float x1, float y1,
                     float z1) {
  const engine::Vector3 lo{x0, y0, z0}, hi{x1, y1, z1};
  g.addBox(engine::Matrix4x4::translate((lo + hi) * 0.5f), hi - lo);
}

// A 20 cm slab whose top is at `top`.
inline void addFloor(engine::NavGeometry& g, float x0, float z0, float x1, float z1,
                     float top = 0.0f) {
  addBlock(g, x0, top - 0.2f, z0, x1, top, z1);
}

inline void addWall(engine::NavGeometry& g, float x0, float z0, float x1, float z1) {
  addBlock(g, x0, 0.0f, z0, x1, 2.5f, z1);
}

// Two storeys of about 16 x 12 m with rooms, doorways, furniture and a straight stair; the
// upper floor's top is at 3 m.
inline engine::NavGeometry houseGeometry() {
  engine::NavGeometry g;
  addFloor(g, 0, 0, 16, 12);
  // Ground-floor partitions with 1 m doorways.
  addWall(g, 6, 0, 6.2f, 5);
  addWall(g, 6, 6, 6.2f, 12);
  addWall(g, 0, 6, 2.5f, 6.2f);
  addWall(g, 3.5f, 6, 6, 6.2f);
  addWall(g, 11, 0, 11.2f, 8);
  addWall(g, 11, 9, 11.2f, 12);
  // Furniture, clear of the stair's foot.
  for (const float x : {1.0f, 3.5f, 7.0f, 9.0f, 12.0f}) {
    if (x < 12.0f) addBlock(g, x, 0, 1, x + 1.2f, 0.8f, 1.6f);
    addBlock(g, x, 0, 9.5f, x + 0.6f, 1.1f, 10.4f);
  }
  // Stair along +z from the ground at z = 2 up to the upper floor at z = 7.
  const int steps = 16;
  for (int i = 0; i < steps; ++i) {
    const float z = 2.0f + static_cast<float>(i) * 5.0f / steps;
    addBlock(g, 13.5f, 0, z, 15, 3.0f * static_cast<float>(i + 1) / steps, z + 5.0f / steps);
  }
  // Upper floor over most of the plan, open above the stair.
  addFloor(g, 0, 0, 13.4f, 12, 3.0f);
  addFloor(g, 13.4f, 7, 16, 12, 3.0f);
  addBlock(g, 6, 3.0f, 0, 6.2f, 5.5f, 8);
  addBlock(g, 6, 3.0f, 9, 6.2f, 5.5f, 12);
  return g;
}

}  // namespace casa::test
