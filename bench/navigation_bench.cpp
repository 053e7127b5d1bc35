// Navigation costs on a two-storey house: mesh build, path and point queries, carving.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh_runtime.h"
#include "tests/engine/navigation/nav_test_geometry.h"

namespace {

using engine::NavMeshRuntime;
using engine::Vector3;

// The mesh is built on the first call and shared by the benchmarks that ask for it, so whichever
// calls first pays for the build. The flag is declared after the mesh because its initialiser
// fills it; a failed build aborts the run.
NavMeshRuntime& house() {
  static NavMeshRuntime mesh;
  static const bool built = [] {
    std::string error;
    return mesh.build(casa::test::houseGeometry(), casa::test::navSettings(), error);
  }();
  if (!built) std::abort();
  return mesh;
}

// Points on the mesh spread over both storeys, in a fixed shuffled order.
const std::vector<Vector3>& spots() {
  // The grid gives 2 x 16 x 12 = 384 candidates, probed half a unit above each storey. Those where
  // samplePosition fails are left out, so the list may be shorter.
  static const std::vector<Vector3> points = [] {
    std::vector<Vector3> out;
    for (float y : {0.0f, 3.0f})
      for (float x = 0.5f; x < 16.0f; x += 1.0f)
        for (float z = 0.5f; z < 12.0f; z += 1.0f) {
          engine::NavMeshHit hit;
          if (house().samplePosition({x, y + 0.5f, z}, 0.6f, hit)) out.push_back(hit.position);
        }
    // The fixed seed repeats the order from run to run with the same standard library, and the
    // shuffle keeps successive queries from simply walking along the grid.
    std::shuffle(out.begin(), out.end(), std::mt19937(7));
    return out;
  }();
  return points;
}

void BM_BuildHouse(benchmark::State& state) {
  const auto geometry = casa::test::houseGeometry();
  const auto settings = casa::test::navSettings();
  // The mesh is new in each iteration, so its construction and destruction are timed as well;
  // geometry and settings are made once outside the loop.
  for (auto _ : state) {
    NavMeshRuntime mesh;
    std::string error;
    benchmark::DoNotOptimize(mesh.build(geometry, settings, error));
  }
  state.counters["triangles"] = geometry.triangleCount();
  state.counters["polygons"] = house().polygonCount();
}
BENCHMARK(BM_BuildHouse)->Unit(benchmark::kMillisecond);

void BM_PathQuery(benchmark::State& state) {
  const auto& points = spots();
  std::size_t i = 0;
  engine::NavMeshPath path;
  double corners = 0;
  for (auto _ : state) {
    const Vector3& a = points[i % points.size()];
    // The stride gives varied pairs without a random generator in the timed loop: iteration 0
    // joins points 0 and 3, iteration 1 joins 1 and 10, wrapped to the list's size.
    const Vector3& b = points[(i * 7 + 3) % points.size()];
    benchmark::DoNotOptimize(house().calculatePath(a, b, path));
    corners += static_cast<double>(path.corners.size());
    ++i;
  }
  state.counters["corners"] = benchmark::Counter(corners, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

void BM_SamplePosition(benchmark::State& state) {
  const auto& points = spots();
  std::size_t i = 0;
  engine::NavMeshHit hit;
  for (auto _ : state) {
    // The offset is about 1.25 long, so the mesh point it started from stays inside the 1.5 search
    // radius.
    const Vector3 p = points[i++ % points.size()] + Vector3{0.3f, 1.2f, -0.2f};
    benchmark::DoNotOptimize(house().samplePosition(p, 1.5f, hit));
  }
}
BENCHMARK(BM_SamplePosition)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  const auto& points = spots();
  std::size_t i = 0;
  engine::NavMeshHit hit;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        house().raycast(points[i % points.size()], points[(i + 1) % points.size()], hit));
    ++i;
  }
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

// The player's obstacle moving on: one hole removed and one cut, tiles rebuilt.
void BM_RecarveMovingObstacle(benchmark::State& state) {
  NavMeshRuntime mesh;
  std::string error;
  // Carving changes the mesh, so this benchmark builds its own and leaves the shared house as it
  // was.
  if (!mesh.build(casa::test::houseGeometry(), casa::test::navSettings(), error)) std::abort();
  engine::NavObstacleVolume v;
  v.box = false;
  v.radius = 0.6f;
  v.height = 3.6f;
  std::uint32_t handle = 0;
  float x = 1.0f;
  for (auto _ : state) {
    // Handle 0 stands for no obstacle yet, so the first iteration only cuts a hole.
    if (handle) mesh.removeObstacle(handle);
    // The obstacle moves in steps of 0.15 until x passes 5, then starts again at 1.
    x = x > 5.0f ? 1.0f : x + 0.15f;
    v.center = {x, -1.8f, 3.0f};
    handle = mesh.addObstacle(v);
    benchmark::DoNotOptimize(mesh.updateObstacles());
  }
}
BENCHMARK(BM_RecarveMovingObstacle)->Unit(benchmark::kMicrosecond);

}  // namespace
