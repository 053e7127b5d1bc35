#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/enum.h"
#include "engine/math/vector3.h"

namespace engine {

struct NavMeshSettings;
struct NavObstacleVolume;

CASA_ENUM(NavMeshObstacleShape, box, cylinder)

// A volume that cuts a hole in the navigation mesh while it is enabled with carving on. The hole
// grows by the mesh's agent radius, so agents keep their distance. It follows its object: once
// it moved (or turned its far corner) more than moveThreshold, it carves again. Carving happens
// in the frame's navigation update; paths, nearest points and agents see it from then on.
class NavMeshObstacle : public Behaviour {
  CASA_TYPE(NavMeshObstacle, Behaviour)

 public:
  NavMeshObstacleShape shape = NavMeshObstacleShape::box;
  Vector3 center;
  Vector3 size = Vector3::one();  // box, in the object's space
  float radius = 0.5f;            // cylinder
  float height = 2.0f;            // cylinder, standing on the object's up axis
  bool carving = false;
  float moveThreshold = 0.1f;

  // True while the mesh has this obstacle's hole (or has it queued for this frame).
  bool isCarving() const;

  void onEnable() override;
  void onDisable() override;

  // Where the obstacle stands now, as the navigation service compares and carves it.
  struct Placement {
    Vector3 center;
    Vector3 extents;  // box half extents, or (radius, half height, radius)
    float yawDegrees = 0.0f;
  };
  Placement placement() const;
  bool movedSince(const Placement& carved) const;
  // The hole to cut for a placement: grown by the mesh's agent size.
  NavObstacleVolume volumeFor(const Placement& placement, const NavMeshSettings& mesh) const;
};

}  // namespace engine
