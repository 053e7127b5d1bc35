/*
 * Wraps Detour's path corridor together with two flags: whether the agent is on the mesh and
 * whether it has a path. An agent has to be seated before plan() can succeed, and corners() yields
 * nothing until a plan has. The corridor holds polygon references into one mesh, so it must be
 * seated again when the mesh is replaced.
 */
#include "engine/navigation/nav_agent_corridor.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include "engine/navigation/nav_mesh_runtime.h"

namespace engine {

namespace {
// Capacity in polygons, allocated once by init(); setCorridor() does not grow it, so a planned
// list has to fit.
constexpr int kMaxCorridor = 2048;
}  // namespace

struct NavAgentCorridor::Impl {
  dtPathCorridor corridor;
  bool seated = false;
  bool hasPath = false;
  // Scratch for corners(), kept between calls to reuse the storage.
  std::vector<float> cornerVerts;
  std::vector<unsigned char> cornerFlags;
  std::vector<NavPolyRef> cornerPolys;
};

NavAgentCorridor::NavAgentCorridor() : impl_(std::make_unique<Impl>()) {
  impl_->corridor.init(kMaxCorridor);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
NavAgentCorridor::~NavAgentCorridor() = default;

bool NavAgentCorridor::seat(const NavMeshRuntime& mesh, Vector3 position, float reach) {
  Vector3 onMesh;
  NavPolyRef ref = 0;
  if (mesh.empty() || !mesh.locate(position, reach, onMesh, ref)) return false;
  const float p[3] = {onMesh.x, onMesh.y, onMesh.z};
  impl_->corridor.reset(ref, p);
  impl_->seated = true;
  impl_->hasPath = false;
  return true;
}

// Only the flags change, so position() still returns the last place on the mesh.
void NavAgentCorridor::unseat() {
  impl_->seated = false;
  impl_->hasPath = false;
}

bool NavAgentCorridor::seated() const { return impl_->seated; }

Vector3 NavAgentCorridor::position() const {
  const float* p = impl_->corridor.getPos();
  return {p[0], p[1], p[2]};
}

NavMeshPathStatus NavAgentCorridor::plan(const NavMeshRuntime& mesh, Vector3 target, Vector3& end) {
  // The old path goes first, so a failed plan leaves the agent seated with no path.
  clearPath();
  Vector3 located;
  NavPolyRef endRef = 0;
  if (!impl_->seated || !mesh.locate(target, NavMeshRuntime::endpointReach, located, endRef))
    return NavMeshPathStatus::invalid;
  std::vector<NavPolyRef> polys;
  const NavMeshPathStatus status =
      mesh.findCorridor(impl_->corridor.getFirstPoly(), position(), endRef, located, polys, end);
  if (status == NavMeshPathStatus::invalid) return status;
  const float e[3] = {end.x, end.y, end.z};
  impl_->corridor.setCorridor(e, polys.data(), static_cast<int>(polys.size()));
  impl_->hasPath = true;
  return status;
}

void NavAgentCorridor::clearPath() {
  if (impl_->seated) {
    const float* p = impl_->corridor.getPos();
    const float pos[3] = {p[0], p[1], p[2]};
    impl_->corridor.reset(impl_->corridor.getFirstPoly(), pos);
  }
  impl_->hasPath = false;
}

bool NavAgentCorridor::hasPath() const { return impl_->hasPath; }

void NavAgentCorridor::corners(const NavMeshRuntime& mesh, std::vector<Vector3>& out) {
  out.clear();
  if (!impl_->hasPath || mesh.empty()) return;
  // Room for a corner at each portal between polygons plus both ends: 5 polygons have 4 portals,
  // and get 7 slots.
  const int max = impl_->corridor.getPathCount() + 2;
  const auto size = static_cast<std::size_t>(max);
  impl_->cornerVerts.resize(size * 3);
  impl_->cornerFlags.resize(size);
  impl_->cornerPolys.resize(size);
  const int count = impl_->corridor.findCorners(
      impl_->cornerVerts.data(), impl_->cornerFlags.data(), impl_->cornerPolys.data(), max,
      mesh.detourQuery(), mesh.detourFilter());
  const float* c = impl_->cornerVerts.data();
  for (int i = 0; i < count; ++i) out.push_back({c[i * 3], c[i * 3 + 1], c[i * 3 + 2]});
}

Vector3 NavAgentCorridor::moveTowards(const NavMeshRuntime& mesh, Vector3 desired) {
  if (!impl_->seated || mesh.empty()) return position();
  const float p[3] = {desired.x, desired.y, desired.z};
  // Detour slides the move along mesh edges, so the result can fall short of the desired point.
  impl_->corridor.movePosition(p, mesh.detourQuery(), mesh.detourFilter());
  return position();
}

}  // namespace engine
