// Loading the house from the menu, headless: the scene file read and checked, the objects
// built, their set-up steps, the navigation mesh, and the first frame; and the same load as the
// player meets it, from the tap on the menu's play button to the house's first frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_runtime.h"
#include "engine/scene/scene_data.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"
#include "tests/support/headless_world.h"

namespace {

using Clock = std::chrono::steady_clock;

bool openMenu(casa::test::HeadlessWorld& w) {
  if (!engine::SceneManager::of(w.world()).loadScene("menu")) return false;
  w.step(5);
  return true;
}

// Each phase's milliseconds, averaged over the iterations.
void BM_HouseLoadPhases(benchmark::State& state) {
  double read = 0, build = 0, setUp = 0, navMesh = 0, firstFrame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<casa::test::HeadlessWorld>(1.0 / 60.0);
    if (!openMenu(*w)) {
      state.SkipWithError("the menu did not load");
      return;
    }
    Clock::time_point built{};
    w->world().sceneLoaded.add([&](engine::Scene&) { built = Clock::now(); });
    state.ResumeTiming();
    std::string error;
    const auto t0 = Clock::now();
    auto data = engine::SceneData::read("casa", w->world().layers(), error);
    const auto t1 = Clock::now();
    if (!data || !data->activate(w->world(), "casa", error)) {
      state.SkipWithError(("the house did not load: " + error).c_str());
      return;
    }
    const auto t2 = Clock::now();
    w->step();
    const auto t3 = Clock::now();
    state.PauseTiming();
    const double mesh = engine::NavMesh::buildStats(w->world()).milliseconds;
    const auto ms = [](auto a, auto b) {
      return std::chrono::duration<double, std::milli>(b - a).count();
    };
    read += ms(t0, t1);
    build += ms(t1, built);
    setUp += ms(built, t2);
    navMesh += mesh;
    firstFrame += ms(t2, t3);
    w.reset();
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["read_ms"] = read / n;
  state.counters["build_ms"] = build / n;
  state.counters["setup_ms"] = setUp / n;  // the mesh's build included when it runs here
  state.counters["navmesh_ms"] = navMesh / n;
  state.counters["first_frame_ms"] = firstFrame / n;
  state.counters["total_ms"] = (read + build + setUp + firstFrame) / n;
}
BENCHMARK(BM_HouseLoadPhases)->Iterations(10)->Unit(benchmark::kMillisecond);

// From the tap on the play button (difficulty Normal) to the end of the house's first frame,
// through the game's own asynchronous load; frames run back to back on the virtual clock.
void BM_HouseLoadFromThePlayButton(benchmark::State& state) {
  double frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<casa::test::HeadlessWorld>(1.0 / 60.0);
    if (!openMenu(*w)) {
      state.SkipWithError("the menu did not load");
      return;
    }
    auto& input = engine::Input::of(w->world());
    // Down in one frame, up in the next (the play button's up is left to the timed part).
    const auto tap = [&](const char* name, bool up = true) {
      engine::GameObject* o = w->world().find(name);
      if (!o) return false;
      const auto c = engine::RectTransform::of(*o).worldCorners();
      input.press(0, {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
      w->step();
      input.release(0);
      if (up) w->step();
      return true;
    };
    if (w->world().find("Entendido")) tap("Entendido");
    if (!tap("Boton Empezar")) {
      state.SkipWithError("no start button");
      return;
    }
    w->stepSeconds(1);
    if (!tap("Normal") || !tap("Boton Jugar", false)) {
      state.SkipWithError("no difficulty or play button");
      return;
    }
    state.ResumeTiming();
    int n = 0;
    while (!w->world().findObjectOfType<PZ_Puerta_Final>() && n < 600) {
      w->step();
      ++n;
    }
    w->step();
    state.PauseTiming();
    if (n >= 600) {
      state.SkipWithError("the house did not load from the menu");
      return;
    }
    frames += n + 1;
    w.reset();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HouseLoadFromThePlayButton)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
