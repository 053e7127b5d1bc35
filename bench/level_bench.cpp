// The playable level headless, frame by frame: standing still and walking through injected
// keys, beside the bare libraries doing the same work (the level's own Bullet world stepped
// directly with the queries a level frame makes, and a Detour path query). Each benchmark runs
// a fixed number of frames and reports the median and the 99th percentile of single frames;
// the level's report their ratio to the bare libraries' median.
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_runtime.h"
#include "engine/navigation/navigation_service.h"
#include "engine/physics/internal/sim.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_manager.h"
#include "game/player/FP_Controller.h"
#include "tests/support/headless_world.h"

namespace {

constexpr int frames = 3000;
constexpr double frameTime = 1.0 / 60.0;
constexpr const char* level = "casa_prueba";

// Per-frame queries of a walking level frame, as counted under callgrind: the controller's
// sweeps, the head-room and ground overlaps and the view and label rays.
constexpr int sweepsPerFrame = 6;
constexpr int overlapsPerFrame = 2;
constexpr int raysPerFrame = 7;

using Clock = std::chrono::steady_clock;

struct Figures {
  double median = 0.0;  // microseconds
  double p99 = 0.0;
};

Figures figuresOf(std::vector<double> samples) {
  if (samples.empty()) return {};
  std::sort(samples.begin(), samples.end());
  const auto at = [&](double q) {
    return samples[std::min(samples.size() - 1, static_cast<std::size_t>(q * samples.size()))];
  };
  return {at(0.5), at(0.99)};
}

void report(benchmark::State& state, const Figures& f) {
  state.counters["median_us"] = f.median;
  state.counters["p99_us"] = f.p99;
}

struct Level {
  casa::test::HeadlessWorld w{frameTime};
  FP_Controller* player = nullptr;

  bool load() {
    if (!engine::SceneManager::of(w.world()).loadScene(level)) return false;
    player = w.world().findObjectOfType<FP_Controller>();
    if (!player) return false;
    w.step(120);  // past the start steps and the first carve; items settle
    return true;
  }
};

// The bare libraries on the level's own worlds: Bullet stepped at the fixed step with the
// queries a level frame makes from where the player stands (its own capsule left out, as the
// engine's queries do), and one Detour path across the ground floor.
struct Bare {
  engine::physics_detail::Sim& sim;
  const engine::NavMeshRuntime& mesh;
  btVector3 at;  // the player's capsule centre
  btVector3 ahead;
  btCapsuleShape capsule{0.3f, 1.2f};
  double accumulated = 0.0;
  std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(256);
  std::vector<float> corners = std::vector<float>(3 * 64);

  static bool isPlayer(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* s = static_cast<const engine::physics_detail::SimObject*>(object->getUserPointer());
    return s && s->kind == engine::physics_detail::SimKind::controller;
  }
  struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return !isPlayer(proxy) && ClosestConvexResultCallback::needsCollision(proxy);
    }
  };
  struct Count : btCollisionWorld::ContactResultCallback {
    int n = 0;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return !isPlayer(proxy) && ContactResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
      ++n;
      return 0;
    }
  };

  void frame() {
    accumulated += frameTime;
    while (accumulated >= 0.02) {
      sim.dynamics.stepSimulation(0.02f, 0, 0.02f);
      accumulated -= 0.02;
    }
    for (int i = 0; i < sweepsPerFrame; ++i) {
      const btVector3 to = at + ahead * 0.05f;
      Sweep hit(at, to);
      sim.dynamics.convexSweepTest(&capsule, btTransform(btQuaternion::getIdentity(), at),
                                   btTransform(btQuaternion::getIdentity(), to), hit);
      benchmark::DoNotOptimize(hit.m_closestHitFraction);
    }
    for (int i = 0; i < overlapsPerFrame; ++i) {
      Count count;
      btCollisionObject probe;
      probe.setCollisionShape(&capsule);
      probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), at + btVector3(0, 0.1f, 0)));
      sim.dynamics.contactTest(&probe, count);
      benchmark::DoNotOptimize(count.n);
    }
    for (int i = 0; i < raysPerFrame; ++i) {
      const btVector3 from = at + btVector3(0, 0.7f, 0);
      const btVector3 to = from + (ahead + btVector3(0.05f * i, -0.1f, 0)) * 3.0f;
      btCollisionWorld::ClosestRayResultCallback hit(from, to);
      sim.dynamics.rayTest(from, to, hit);
      benchmark::DoNotOptimize(hit.m_closestHitFraction);
    }
    path();
  }

  void path() {
    dtNavMeshQuery& q = *mesh.detourQuery();
    const dtQueryFilter& filter = *mesh.detourFilter();
    const float start[3] = {-2, 0, -3}, end[3] = {2, 0, 3}, reach[3] = {2, 2, 2};
    dtPolyRef a = 0, b = 0;
    float sa[3], sb[3];
    q.findNearestPoly(start, reach, &filter, &a, sa);
    q.findNearestPoly(end, reach, &filter, &b, sb);
    int n = 0, m = 0;
    q.findPath(a, b, sa, sb, &filter, polys.data(), &n, static_cast<int>(polys.size()));
    if (n > 0)
      q.findStraightPath(sa, sb, polys.data(), n, corners.data(), nullptr, nullptr, &m,
                         static_cast<int>(corners.size() / 3));
    benchmark::DoNotOptimize(m);
  }
};

void loadInNewWorlds(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<casa::test::HeadlessWorld>(frameTime);
    state.ResumeTiming();
    if (!engine::SceneManager::of(w->world()).loadScene(level))
      state.SkipWithError("the level did not load");
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
}

// A cold first load of the level in a new world, as at launch. Registered first, so that it
// is the process's first load (run it alone for a clean figure).
void BM_LevelFirstLoad(benchmark::State& state) { loadInNewWorlds(state); }
BENCHMARK(BM_LevelFirstLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

// Later loads in the same process, each in a new world.
void BM_LevelLoad(benchmark::State& state) { loadInNewWorlds(state); }
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);

Figures runBare(benchmark::State* state) {
  Level l;
  if (!l.load()) {
    if (state) state->SkipWithError("the level did not load");
    return {};
  }
  auto* nav = engine::NavigationService::find(l.w.world());
  if (!nav || !nav->mesh()) {
    if (state) state->SkipWithError("the level has no navigation mesh");
    return {};
  }
  engine::PhysicsWorld::of(l.w.world()).syncTransforms();
  const engine::Transform& t = l.player->transform();
  const engine::Vector3 p = t.position() + engine::Vector3(0, 0.9f, 0);
  const engine::Vector3 f = t.forward();
  Bare bare{
      engine::PhysicsWorld::of(l.w.world()).sim(), *nav->mesh(), {p.x, p.y, p.z}, {f.x, f.y, f.z}};
  std::vector<double> samples;
  samples.reserve(frames);
  for (int i = 0; i < frames; ++i) {
    const auto t0 = Clock::now();
    bare.frame();
    samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
  }
  return figuresOf(std::move(samples));
}

// Measured once per process: the level benchmarks divide by it.
const Figures& bareFigures() {
  static const Figures f = runBare(nullptr);
  return f;
}

void BM_LevelBareLibraries(benchmark::State& state) {
  Figures f;
  for (auto _ : state) f = runBare(&state);
  report(state, f);
}
BENCHMARK(BM_LevelBareLibraries)->Iterations(1)->Unit(benchmark::kMillisecond);

// Walking: forward for `leg` frames, then back, with a quarter turn of the mouse now and then.
void runLevel(benchmark::State& state, bool walking) {
  const Figures bare = bareFigures();
  std::vector<double> samples;
  for (auto _ : state) {
    Level l;
    if (!l.load()) {
      state.SkipWithError("the level did not load");
      return;
    }
    auto& input = engine::Input::of(l.w.world());
    constexpr int leg = 50;
    samples.clear();
    samples.reserve(frames);
    for (int i = 0; i < frames; ++i) {
      if (walking && i % leg == 0) {
        const bool forward = (i / leg) % 2 == 0;
        input.keyUp(forward ? engine::KeyCode::s : engine::KeyCode::w);
        input.keyDown(forward ? engine::KeyCode::w : engine::KeyCode::s);
      }
      const auto t0 = Clock::now();
      l.w.step();
      samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
  }
  const Figures f = figuresOf(samples);
  report(state, f);
  state.counters["bare_median_us"] = bare.median;
  state.counters["x_bare"] = bare.median > 0 ? f.median / bare.median : 0.0;
}

void BM_LevelFrameStanding(benchmark::State& state) { runLevel(state, false); }
BENCHMARK(BM_LevelFrameStanding)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LevelFrameWalking(benchmark::State& state) { runLevel(state, true); }
BENCHMARK(BM_LevelFrameWalking)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
